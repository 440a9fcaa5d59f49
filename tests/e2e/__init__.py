"""The end-to-end harness and its servers, importable from the source tree's top as tests.e2e."""
