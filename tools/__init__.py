"""The project's tools, importable from the source tree's top (tools.make_big_collection)."""
