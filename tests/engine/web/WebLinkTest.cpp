/*
 * Checks, case by case, which redirect targets count as a step down from https to http, given the
 * address redirected from and the location it names.
 */
#include <gtest/gtest.h>

#include <string>

#include "WebLink.h"

namespace {

struct Redirect {
  const char* what;
  std::string from;
  std::string location;
  bool downgrade;
};

class WebLinkRedirect : public ::testing::TestWithParam<Redirect> {};

TEST_P(WebLinkRedirect, IsADowngradeOnlyFromHttpsToHttp) {
  EXPECT_EQ(engine::WebLink::IsDowngrade(GetParam().from, GetParam().location), GetParam().downgrade);
}

// Schemes compare without regard to case. A location without a scheme keeps that of the page it
// came from, so "/y" and "//b.test/y" stay on https, and so does "http-docs/y", which starts with
// the letters http but has no colon after them.
INSTANTIATE_TEST_SUITE_P(
    Cases, WebLinkRedirect,
    ::testing::Values(Redirect{"HttpsToHttp", "https://a.test/x", "http://b.test/y", true},
                      Redirect{"HttpsToHttpInCapitals", "HTTPS://a.test/x", "HTTP://b.test/y", true},
                      Redirect{"HttpsToHttps", "https://a.test/x", "https://b.test/y", false},
                      Redirect{"HttpsToRelative", "https://a.test/x", "/y", false},
                      Redirect{"HttpsToSchemeRelative", "https://a.test/x", "//b.test/y", false},
                      Redirect{"HttpsToRelativeNamedHttp", "https://a.test/x", "http-docs/y", false},
                      Redirect{"HttpToHttp", "http://a.test/x", "http://b.test/y", false},
                      Redirect{"HttpToHttps", "http://a.test/x", "https://b.test/y", false}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
