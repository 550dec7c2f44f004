/*
 * Reads the arguments in one pass from left to right, then judges the flags as a combination once
 * all of them are known. Options with a value take it from the next argument through the shared
 * index, and a repeated one keeps its last value. Bad input leaves as a UsageError, so no
 * half-filled Options is returned. The list must not hold the program name, which would be refused
 * as unknown.
 */
#include "CommandLine.h"

#include <charconv>
#include <cmath>

namespace arena {
namespace {

// Moves the caller's index onto the value, so the loop's own increment then skips it: with
// {"--seed", "7"} i goes from 0 to 1, and the loop ends at 2.
const std::string& ValueOf(const std::vector<std::string>& args, std::size_t& i) {
  if (i + 1 >= args.size()) throw UsageError("option " + args[i] + " needs a value");
  return args[++i];
}

double ParseSeconds(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first character that does not fit, so comparing the end refuses "10s".
  // "nan" parses and would pass both range comparisons, hence the isfinite test.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 0 || value > 1e6) {
    throw UsageError("--seconds takes a positive number of seconds, not '" + text + "'");
  }
  return value;
}

std::uint64_t ParseSeed(const std::string& text) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // An unsigned parse accepts no sign, so "-1" fails, as do empty text and numbers above 64 bits.
  if (error != std::errc() || end != text.data() + text.size()) {
    throw UsageError("--seed takes a whole number, not '" + text + "'");
  }
  return value;
}

}  // namespace

Options ParseCommandLine(const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--window") {
      options.window = true;
    } else if (arg == "--bot") {
      options.bot = true;
    } else if (arg == "--mobile") {
      options.mobile = true;
    } else if (arg == "--seconds") {
      options.seconds = ParseSeconds(ValueOf(args, i));
    } else if (arg == "--seed") {
      options.seed = ParseSeed(ValueOf(args, i));
    } else if (arg == "--data-dir") {
      options.dataDir = ValueOf(args, i);
      if (options.dataDir->empty()) throw UsageError("--data-dir needs a folder");
    } else {
      throw UsageError("unknown argument '" + arg + "'");
    }
  }
  // Tested before --bot sets headless below; otherwise "--bot --window" would be blamed on a
  // --headless nobody typed.
  if (options.bot && options.window) throw UsageError("--bot plays headless and cannot have --window");
  if (options.headless && options.window) throw UsageError("--headless and --window cannot both be given");
  if (options.bot) options.headless = true;
  return options;
}

const char* UsageText() {
  return "Usage: arena [options]\n"
         "  --window           play in a window (the default wherever there is a display)\n"
         "  --headless         run without a window and print a summary at the end\n"
         "  --bot              let a seeded player play headless and print what it did (implies --headless)\n"
         "  --mobile           play as on a phone: the mouse acts as a finger on a touchscreen\n"
         "  --seconds N        simulated seconds of a headless run (default 10)\n"
         "  --seed N           seed of the random numbers, for repeatable runs (default 0)\n"
         "  --data-dir DIR     where saves are kept (default $XDG_DATA_HOME/arena or ~/.local/share/arena)\n"
         "  --help             show this text\n";
}

}  // namespace arena
