"""The generator's parts, one per family of generated files."""
