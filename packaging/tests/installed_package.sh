#!/usr/bin/env bash
# The Debian package, made from the build tree and unpacked in a scratch
# root (dpkg -x), checked as installed and then used as a clerk uses it:
#   - the control file depends on the package of every library the
#     installed program and libraries link, and recommends a help viewer;
#   - the tree: the program, its libraries, the data set and the system
#     settings directory under /opt/qiv, the launcher's link on PATH, a
#     valid menu entry and its icons at the sizes their folders name; no
#     file names the source or build tree, every run path is relative;
#   - the menu entry's command, run on the desktop this check runs in
#     (desktop_session.sh under xvfb-run), opens the rating screen in the
#     user's own folder (made on the first start); New York to Chicago,
#     two lines, is typed with the desktop's keys and exported (Ctrl+E),
#     and the export record read back; the screen is closed through the
#     window manager and the question answered, the settings are then
#     saved in the user's folder and nothing was written in the installation.
#
#   installed_package.sh <build dir> <source dir> <work dir>
set -euo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 <build dir> <source dir> <work dir>" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
work=$3
for tool in cpack dpkg dpkg-deb readelf desktop-file-validate xdotool wmctrl; do
  if ! command -v "$tool" > /dev/null; then
    echo "package check: $tool is not installed (scripts/install-dependencies.sh installs it)" >&2
    exit 2
  fi
done

rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)
root=$work/root
prefix=$root/opt/qiv
qiv_pid=""
finish() {
  if [ -n "$qiv_pid" ] && kill -0 "$qiv_pid" 2> /dev/null; then
    kill "$qiv_pid" 2> /dev/null || true
    wait "$qiv_pid" 2> /dev/null || true
  fi
}
trap finish EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# Stops at once: what follows cannot be checked.
give_up() {
  echo "FAIL: $*" >&2
  if command -v xdotool > /dev/null && [ -n "${DISPLAY:-}" ]; then
    echo "windows shown:" >&2
    xdotool search --onlyvisible --name . 2> /dev/null | while read -r id; do
      echo "  $(xdotool getwindowname "$id" 2> /dev/null)" >&2
    done
  fi
  exit 1
}
# poll <tenths of a second> <command...>: true once the command is.
poll() {
  local tenths=$1
  shift
  for _ in $(seq "$tenths"); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  return 1
}

# --- The package --------------------------------------------------------
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" > "$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; give_up "cpack did not make the package"; }
debs=("$work"/package/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then give_up "cpack made no package, or several"; fi
deb=${debs[0]}
dpkg -x "$deb" "$root"

# Package names of a control field, one a line, without versions.
field_packages() {
  dpkg-deb -f "$deb" "$1" | sed 's/[,|]/\n/g' | sed 's/(.*)//; s/[[:space:]]//g' | sed '/^$/d' | sort -u
}
depends=$(field_packages Depends)
[ "$(dpkg-deb -f "$deb" Package)" = qiv-freight ] || fail "the package is not named qiv-freight"
grep -qx fonts-liberation2 <<< "$depends" || fail "the package does not depend on the screen's fonts"
grep -qx xdg-utils <<< "$(field_packages Recommends)" || fail "the package does not recommend xdg-utils"

# Every library the installed files link, but their own, comes from a
# package the control file depends on.
elf_files=("$prefix/RELEASE/qiv" "$prefix"/ZQDATA/*.so)
needed=$(for f in "${elf_files[@]}"; do readelf -d "$f" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; done | sort -u)
[ -n "$needed" ] || fail "readelf found no linked library"
for library in $needed; do
  [ -e "$prefix/ZQDATA/$library" ] && continue
  owners=$(dpkg -S "*/$library" 2> /dev/null | grep -v '^diversion' | cut -d: -f1 | tr ',' '\n' | sed 's/ //g' | sort -u)
  [ -n "$owners" ] || { fail "no installed package holds $library"; continue; }
  grep -qxF -f <(echo "$owners") <<< "$depends" ||
    fail "$library (of $(echo "$owners" | paste -sd' ')) is not among the dependencies: $(echo "$depends" | paste -sd' ')"
done

# --- The installed tree ---------------------------------------------------
for file in RELEASE/qiv bin/qiv-freight ZQDATA/VORN32.so ZQDATA/Ratekit32.so ZQDATA/Rowpane32.so \
  ZQDATA/Lanebook32.so ZQDATA/LanebookApp.so ZQDATA/libplatform_ui.so ZQDATA/LIBNAME.FIL ZQDATA/QIV32.LNG \
  ZQDATA/EFCREC.TBL ZQDATA/LEVEL.LVL ZQDATA/QIV.ICO ZQDATA/QIVHELP/index.html ZQSYSTEM/ktq_qkdll.ini; do
  [ -f "$prefix/$file" ] || fail "/opt/qiv/$file is not installed"
done
for program in RELEASE/qiv bin/qiv-freight; do
  [ -x "$prefix/$program" ] || fail "/opt/qiv/$program cannot be run"
done
grep -qx 'Path=/opt/qiv/ZQDATA' "$prefix/ZQSYSTEM/ktq_qkdll.ini" ||
  fail "the system settings do not name /opt/qiv/ZQDATA as the service guide's folder"
[ "$(readlink -f "$root/usr/bin/qiv-freight")" = "$prefix/bin/qiv-freight" ] ||
  fail "/usr/bin/qiv-freight does not lead to the launcher"
if grep -rlF -e "$source" -e "$build" "$root" > "$work/tree-paths.txt"; then
  fail "installed files name the source or build tree: $(tr '\n' ' ' < "$work/tree-paths.txt")"
fi
for f in "${elf_files[@]}"; do
  readelf -d "$f" | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]/\2/p' | tr ':' '\n' | while read -r entry; do
    case $entry in
      "\$ORIGIN" | "\$ORIGIN/"*) ;;
      *) echo "FAIL: ${f#"$root"} looks for libraries in $entry" >&2 ;;
    esac
  done
done 2> "$work/run-paths.txt"
[ -s "$work/run-paths.txt" ] && fail "$(cat "$work/run-paths.txt")"

entry=$root/usr/share/applications/qiv-freight.desktop
[ -f "$entry" ] || give_up "the menu entry is not installed"
desktop-file-validate "$entry" || fail "the menu entry is not valid"
icon=$(sed -n 's/^Icon=//p' "$entry")
icons=0
for png in "$root"/usr/share/icons/hicolor/*/apps/"$icon".png; do
  [ -f "$png" ] || continue
  icons=$((icons + 1))
  folder=$(basename "$(dirname "$(dirname "$png")")")
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
  [ "${width}x${height}" = "$folder" ] || fail "the ${folder} icon is ${width}x${height}"
done
[ $icons -ge 2 ] || fail "the menu entry's icon $icon has $icons sizes in the hicolor theme"

# --- The program, started as the menu starts it ---------------------------
# The installed system settings name /opt/qiv, which this scratch root is
# not: the check's own name the unpacked folder.
mkdir -p "$work/system" "$work/home"
printf '[Product]\nPath=%s\n' "$prefix/ZQDATA" > "$work/system/ktq_qkdll.ini"
command=$(sed -n 's/^Exec=//p' "$entry" | sed 's/ *%[a-zA-Z]//g')
[ -n "$command" ] || give_up "the menu entry has no command"
touch "$work/started"
env -u XDG_DATA_HOME HOME="$work/home" PATH="$root/usr/bin:$PATH" ZQ_SYSTEM_DIR="$work/system" \
  sh -c "exec $command" > "$work/qiv.log" 2>&1 &
qiv_pid=$!
folder=$work/home/.local/share/qiv-freight

shown() { xdotool search --onlyvisible --name "$1" 2> /dev/null | head -1; }
# The rating screen (after the Level of Rates dialog when the data set has
# several levels: its first is taken).
screen_shown() {
  local chooser
  chooser=$(shown '^(Level of Rates|Nivel de tarifas)$')
  if [ -n "$chooser" ]; then
    xdotool windowactivate --sync "$chooser" key Return 2> /dev/null || true
    return 1
  fi
  [ -n "$(shown '^QIV ')" ]
}
poll 300 screen_shown || { cat "$work/qiv.log" >&2; give_up "the rating screen did not open"; }
screen=$(shown '^QIV ')
[ -d "$folder" ] || give_up "the user's folder $folder was not made"
[ "$(stat -c %a "$folder")" = 700 ] || fail "the user's folder is open to others ($(stat -c %a "$folder"))"

xdotool windowactivate --sync "$screen"
# Origin, destination, then class and weight of two lines, each left with Tab.
for entry_text in 10001 60601 85 1200 125 350; do
  xdotool type --delay 20 "$entry_text"
  xdotool key Tab
done
xdotool key ctrl+e
export_file=$folder/SHIPMENT.PRN
exported() { [ -s "$export_file" ]; }
poll 200 exported || give_up "the rated shipment was not exported to $export_file"
record=$(head -c 245 "$export_file")
# The fixed-width record: origin at 9, destination at 16, total weight at
# 35, total charge at 46, the lines' rates at 124 and 140.
expect_field() {
  local offset=$1 width=$2 wanted=$3 what=$4
  local found=${record:offset:width}
  [ "$found" = "$wanted" ] || fail "the export's $what is '$found', not '$wanted'"
}
expect_field 9 5 10001 origin
expect_field 16 5 60601 destination
expect_field 35 6 001550 "total weight"
expect_field 46 14 00000000748.81 "total charge"
expect_field 124 7 0044.72 "first line's rate"
expect_field 140 7 0060.62 "second line's rate"

# Closed as the desktop closes it; the question answered Yes.
wmctrl -c "$(xdotool getwindowname "$screen")"
question_shown() { [ -n "$(shown '^(Question|Pregunta)$')" ]; }
poll 100 question_shown || give_up "closing the screen asked nothing"
xdotool windowactivate --sync "$(shown '^(Question|Pregunta)$')" key Return
ended() { ! kill -0 "$qiv_pid" 2> /dev/null; }
poll 100 ended || give_up "the program did not end after the question"
status=0
wait "$qiv_pid" || status=$?
qiv_pid=""
[ $status -eq 0 ] || fail "the program ended with $status"
for saved in PROFILE.FIL SAMPLE01.DEF SAMPLE01.MEF; do
  [ -s "$folder/$saved" ] || fail "the settings file $saved was not saved in the user's folder"
done
if [ -n "$(find "$root" -newer "$work/started" -print -quit)" ]; then
  fail "the program wrote into the installation: $(find "$root" -newer "$work/started" | tr '\n' ' ')"
fi

if [ $failures -ne 0 ]; then
  echo "$failures failures" >&2
  exit 1
fi
echo "package $(basename "$deb"): installed, rated New York to Chicago at 748.81 and closed"
