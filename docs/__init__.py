"""Scripts that take the screenshots of the docs (python3 -m docs.make_screenshots)."""
