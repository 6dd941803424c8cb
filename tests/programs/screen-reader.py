"""What a screen reader hears from zazeri: the window and the settings dialog read over AT-SPI.

Starts a virtual X display and the desktop's accessibility bus inside the D-Bus session it runs in
(screen-reader.sh starts it under dbus-run-session), puts a clock-in on the 1st of this month, starts
zazeri, and reads back the names the accessibility bridge hands to Orca.
Usage: screen-reader.py ZAZERI ZAZERI_CLI
       screen-reader.py --press CAPTION   (the main window's menu item whose caption starts so)
"""
import datetime
import os
import signal
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL: " + what)


def wait_for(find, what, seconds=30):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = find()
        except GLib.GError:
            found = None
        if found:
            return found
        time.sleep(0.3)
    raise SystemExit("FAIL: " + what + " did not appear within %d s" % seconds)


def children(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child


def walk(node):
    """node and everything under it, but not a table's cells: each is a round trip over the bus, and the
    holiday calendar alone has over a thousand."""
    yield node
    if node.get_role_name() == "table":
        return
    for child in children(node):
        yield from walk(child)


def labelled_by(node):
    names = []
    for relation in node.get_relation_set():
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            names += [relation.get_target(i).get_name() for i in range(relation.get_n_targets())]
    return names


def application(name):
    desktop = Atspi.get_desktop(0)
    return next((app for app in children(desktop) if app.get_name() == name), None)


def window(app, role, name):
    return next((w for w in children(app) if w.get_role_name() == role and w.get_name() == name), None)


FIELD_ROLES = ("text", "password text")


def fields(root):
    return [n for n in walk(root) if n.get_role_name() in FIELD_ROLES]


def table_cells(table, count):
    """The names of the first count cells of a table (its header cells come first and are left out)."""
    names = []
    for i in range(table.get_child_count()):
        cell = table.get_child_at_index(i)
        if cell is not None and cell.get_role_name() == "table cell":
            names.append(cell.get_name())
            if len(names) == count:
                break
    return names


def check_main_window(frame, late_day):
    names = [f.get_name() for f in fields(frame)]
    check(all(names), "an unnamed field in the main window: %s" % names)
    for name in ("年", "月", "出勤", "休出", "普通", "深夜", "合計", "目標", "勤務"):
        check(name in names, "no field named %s in the main window: %s" % (name, names))
    grid = next((n for n in walk(frame) if n.get_role_name() == "table"), None)
    check(grid is not None and grid.get_name() == "勤務表", "the day grid is not named 勤務表")
    if grid is not None:
        # A clock-in after the standard start (8:00) is shown in red; its name says so in words.
        weekday = "月火水木金土日"[late_day.weekday()]
        expected = "%d月%d日(%s) 出社 9:00 遅刻" % (late_day.month, late_day.day, weekday)
        cells = table_cells(grid, 9 * late_day.day)
        check(expected in cells, "no cell named %s among %s" % (expected, cells[-9:]))


def menu_item(frame, caption):
    return next(n for n in walk(frame) if n.get_role_name() == "menu item" and n.get_name().startswith(caption))


def open_window(app, caption, title):
    """Presses the menu item caption from a process of its own and waits for the window title: a dialog runs
    modally inside the press, which answers only once the dialog closes, and this process's calls would wait
    behind it."""
    presser = subprocess.Popen([sys.executable, __file__, "--press", caption])
    try:
        return wait_for(lambda: window(app, "dialog", title), "the window " + title)
    finally:
        presser.kill()
        presser.wait()


def close_settings(dialog):
    cancel = next(n for n in walk(dialog) if n.get_role_name() == "push button" and n.get_name() == "ｷｬﾝｾﾙ")
    cancel.do_action(0)
    time.sleep(1)  # the dialog stays on the bus, hidden


def press(caption):
    app = wait_for(lambda: application("Zazeri"), "zazeri on the accessibility bus")
    menu_item(window(app, "frame", "ネビラ"), caption).do_action(0)


def check_settings_dialog(dialog):
    """Every page of the dialog: the pages not shown are on the bus too."""
    names = [f.get_name() for f in fields(dialog)]
    check(all(names), "an unnamed field in the settings dialog: %s" % names)
    repeated = sorted({n for n in names if names.count(n) > 1})
    check(not repeated, "fields of the settings dialog that share a name: %s" % repeated)
    for name in ("基本給額", "平日普通単価", "60h超深夜単価", "給与天引き", "勤務間ｲﾝﾀｰﾊﾞﾙ", "起算月",
                 "特別条項 年の上限"):
        check(name in names, "no field named %s in the settings dialog" % name)
    # Qt names a combo box by its current item on Linux; what it is for comes with its label relation.
    for combo in (n for n in walk(dialog) if n.get_role_name() == "combo box"):
        labels = labelled_by(combo)
        check(labels and all(labels), "the combo box showing %s has no label" % combo.get_name())
    # A radio button's name says the question it answers: two groups of 出社時刻調整 start with "しない".
    radios = [n.get_name() for n in walk(dialog) if n.get_role_name() == "radio button"]
    check(radios and len(set(radios)) == len(radios), "radio buttons that share a name: %s" % radios)
    for name in ("出社時刻調整 調整方法 しない", "出社時刻調整 起動時の自動入力 しない"):
        check(name in radios, "no radio button named %s among %s" % (name, radios))
    # The break table's cells, empty ones too, by row and column.
    breaks = next((n for n in walk(dialog) if n.get_name() == "休憩時間"), None)
    cells = table_cells(breaks, 6) if breaks is not None else []
    check(cells == ["No 1", "No 1 開始 12:00", "No 1 終了 13:00", "No 2", "No 2 開始", "No 2 終了"],
          "the break table's cells are named %s" % cells)


def check_leave_window(leave):
    """The leave window's table, empty: each cell named by its row and column."""
    table = wait_for(lambda: next((n for n in walk(leave) if n.get_name() == "有給休暇の一覧"), None),
                     "the leave table")
    cells = table_cells(table, 7)
    check(all(cells), "unnamed cells in the leave table: %s" % cells)
    check("No. 1 日付" in cells and "No. 1 メモ" in cells, "the leave table's cells are named %s" % cells)


def first_working_day(cli, today):
    """The first day of this month from Monday to Friday that is no holiday."""
    listed = subprocess.run([cli, "--utf8", "holidays", str(today.year)], check=True, capture_output=True,
                            text=True).stdout
    holidays = {line.split("\t")[0] for line in listed.splitlines()}
    day = datetime.date(today.year, today.month, 1)
    while day.weekday() >= 5 or day.strftime("%Y/%m/%d") in holidays:
        day += datetime.timedelta(days=1)
    return day


def main():
    zazeri, cli = sys.argv[1], sys.argv[2]
    today = datetime.date.today()
    late_day = first_working_day(cli, today)
    subprocess.run([cli, "clock-in", "--at", late_day.strftime("%Y-%m-%d 09:00")], check=True,
                   stdout=subprocess.DEVNULL)

    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten",
                             "tcp"], pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as display_number:
        display = ":" + display_number.readline().strip()
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                           stderr=subprocess.DEVNULL)
    environment = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([zazeri], env=environment)
    try:
        app = wait_for(lambda: application("Zazeri"), "zazeri on the accessibility bus")
        frame = wait_for(lambda: window(app, "frame", "ネビラ"), "the main window")
        wait_for(lambda: fields(frame), "the main window's fields")
        check_main_window(frame, late_day)
        settings = open_window(app, "環境設定", "環境設定")
        check_settings_dialog(settings)
        close_settings(settings)
        check_leave_window(open_window(app, "有給休暇", "有給休暇"))
    finally:
        for process in (program, bus, xvfb):
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
    return 1 if failures else 0


if __name__ == "__main__":
    if sys.argv[1] == "--press":
        try:
            press(sys.argv[2])
        except GLib.GError:
            pass  # the answer that comes only when the dialog closes
        sys.exit(0)
    sys.exit(main())
