"""The project's tests; tests.e2e holds the end-to-end harness that bench/ and docs/ use too."""
