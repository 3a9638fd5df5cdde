#!/usr/bin/env python3
"""The layer check on small source trees: what it lets through and what it reports."""
import contextlib
import io
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_layers  # noqa: E402

TABLE = """# floor folder what
1 optics numbers
2 platform services
3 settings the file
3 catalogue the catalogues
4 kit the kit
5 settings/window the settings window
5 viewer the viewer
6 app the main windows
"""


class LayerCheck(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.src = pathlib.Path(self.folder.name) / "src"
        for folder in ("optics", "platform", "settings/window", "catalogue", "kit", "viewer", "app"):
            (self.src / folder).mkdir(parents=True)
        (self.src / "layers.txt").write_text(TABLE, encoding="utf-8")

    def tearDown(self):
        self.folder.cleanup()

    def write(self, path, *includes):
        text = "".join(f'#include "{include}"\n' for include in includes) + "int x;\n"
        (self.src / path).write_text(text, encoding="utf-8")

    def run_check(self):
        """The exit code and what the check wrote to its error stream."""
        errors = io.StringIO()
        with contextlib.redirect_stderr(errors), contextlib.redirect_stdout(io.StringIO()):
            code = check_layers.main(["check_layers.py", str(self.src)])
        return code, errors.getvalue()

    def test_includes_down_the_floors_and_within_a_folder_pass(self):
        self.write("app/Main.cpp", "app/Main.h", "viewer/Viewer.h", "settings/window/Window.h", "kit/Kit.h",
                   "optics/Numbers.h", "QWidget", "support/Fixture.h")
        self.write("settings/window/Window.cpp", "settings/File.h", "kit/Kit.h")
        self.write("kit/Kit.h", "platform/Form.h")
        self.assertEqual(self.run_check(), (0, ""))

    def test_faults_are_reported_with_file_line_and_layers(self):
        cases = [
            ("kit/Controls.cpp", ["platform/Form.h", "app/Windows.h"],
             "src/kit/Controls.cpp:2: kit (floor 4) includes app/Windows.h of app (floor 6), a layer above it"),
            ("viewer/Viewer.cpp", ["settings/window/Window.h"],
             "src/viewer/Viewer.cpp:1: viewer includes settings/window/Window.h of settings/window, a peer on floor 5"),
            ("settings/File.cpp", ["settings/window/Window.h"],
             "src/settings/File.cpp:1: settings (floor 3) includes settings/window/Window.h of settings/window (floor 5)"),
            ("catalogue/List.h", ["settings/File.h"],
             "src/catalogue/List.h:1: catalogue includes settings/File.h of settings, a peer on floor 3"),
            ("update/Wizard.cpp", ["platform/Form.h"],
             "src/update/Wizard.cpp: its folder is no layer of layers.txt"),
        ]
        for path, includes, fault in cases:
            with self.subTest(path):
                (self.src / path).parent.mkdir(parents=True, exist_ok=True)
                self.write(path, *includes)
                code, errors = self.run_check()
                self.assertEqual(code, 1)
                self.assertIn(fault, errors)
                (self.src / path).unlink()
        self.assertEqual(self.run_check(), (0, ""))

    def test_a_folder_of_the_table_that_is_missing_fails(self):
        (self.src / "viewer").rmdir()
        code, errors = self.run_check()
        self.assertEqual(code, 1)
        self.assertIn("the folder viewer does not exist", errors)

    def test_a_row_without_its_floor_fails(self):
        (self.src / "layers.txt").write_text(TABLE + "app2 the second app\n", encoding="utf-8")
        code, errors = self.run_check()
        self.assertEqual(code, 1)
        self.assertIn("a row is a floor number and a folder", errors)


if __name__ == "__main__":
    unittest.main()
