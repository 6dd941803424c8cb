#!/bin/sh
# zazeri read over AT-SPI as a screen reader reads it (screen-reader.py), in a D-Bus session of its own.
# Exit 77 (skipped) where a piece of that desktop is missing: Xvfb, dbus-run-session, the accessibility
# bus (at-spi2-core) or its Python binding (gir1.2-atspi-2.0, python3-gi).
# Usage: screen-reader.sh ZAZERI ZAZERI_CLI RUN_IN_TEMP_HOME
set -u
here=$(dirname "$0")
for tool in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "$tool missing: not checked over AT-SPI"; exit 77; }
done
# The system's Python, which holds the binding, whatever python3 comes first on the PATH.
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    { echo "the AT-SPI binding for Python is missing: not checked over AT-SPI"; exit 77; }
exec "$3" dbus-run-session -- /usr/bin/python3 "$here/screen-reader.py" "$1" "$2"
