#!/usr/bin/env bash
# Tries the program as a new user would, in chroots of a fresh Debian 12 minbase system (as root, on this machine;
# needs the network to Debian's archive). By hand, not in CI: each step takes a while and builds from scratch.
#   scripts/try-on-bare-debian.sh base DIR              debootstrap a bookworm minbase system into DIR
#   scripts/try-on-bare-debian.sh readme BASE DIR USER  copy BASE to DIR with a clone of this branch, then run the
#                                                       README's two commands there as USER (root, or a new user
#                                                       with sudo)
#   scripts/try-on-bare-debian.sh package BASE DIR DEB  copy BASE to DIR, install DEB with apt, purge it and compare
#                                                       the file lists before and after; install it again, find it
#                                                       in the menu and start it from its Exec line under Xvfb
set -euo pipefail
repository=$(cd "$(dirname "$0")/.." && pwd)

mounted=()
# A process started in the chroot may still be ending when this runs: a mount it holds is detached now and released
# when it ends.
unmount_all() {
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}" || umount --lazy "${mounted[i]}"; done
    mounted=()
}
trap unmount_all EXIT

# A copy of the base system with what a chroot needs from the host: processes, devices, the name server, and the
# certificate authorities the host adds to the system's, which a network that inspects TLS (npm's registry is reached
# over HTTPS) needs; ca-certificates takes them in when a package installs it.
enter() {
    local base=$1 dir=$2
    [ ! -e "$dir" ] || {
        echo "$dir exists; give a new folder" >&2
        exit 2
    }
    cp -a "$base" "$dir"
    cp /etc/resolv.conf "$dir/etc/resolv.conf"
    if [ -d /usr/local/share/ca-certificates ]; then
        cp -r /usr/local/share/ca-certificates/. "$dir/usr/local/share/ca-certificates/"
    fi
    mount -t proc proc "$dir/proc" && mounted+=("$dir/proc")
    mount -t sysfs sysfs "$dir/sys" && mounted+=("$dir/sys")
    mount --bind /dev "$dir/dev" && mounted+=("$dir/dev")
    mount --bind /dev/pts "$dir/dev/pts" && mounted+=("$dir/dev/pts")
}

in_chroot() {
    local dir=$1
    shift
    chroot "$dir" env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}

base() {
    "$repository/scripts/install-packages.sh" debootstrap
    debootstrap --variant=minbase bookworm "$1" http://deb.debian.org/debian
}

readme() {
    local dir=$2 user=$3
    enter "$1" "$dir"
    local home=/root
    if [ "$user" != root ]; then
        home=/home/$user
        in_chroot "$dir" apt-get update -qq
        in_chroot "$dir" apt-get install -y -qq sudo >/dev/null
        in_chroot "$dir" useradd --create-home --shell /bin/bash "$user"
        # No terminal answers a password prompt here.
        echo "$user ALL=(ALL) NOPASSWD: ALL" >"$dir/etc/sudoers.d/$user"
    fi
    git clone --quiet --branch "$(git -C "$repository" branch --show-current)" "$repository" "$dir$home/korvath"
    in_chroot "$dir" chown -R "$user:" "$home/korvath"
    local commands='cd ~/korvath && time ./build.sh test && echo "--- ./build.sh run, no display:" && ./build.sh run'
    local status=0
    in_chroot "$dir" su --login "$user" --command "$commands" || status=$?
    echo "--- the last command, ./build.sh run without a display, ended with status $status"
}

# Every file of the system, but for what the kernel, the package lists and the logs keep.
list_files() {
    in_chroot "$1" find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /run -o -path /tmp \
        -o -path /var/log -o -path /var/cache/apt -o -path /var/lib/apt/lists \) -prune -o -print | sort
}

package() {
    local dir=$2 deb=$3 name
    name=$(basename "$deb")
    enter "$1" "$dir"
    cp "$deb" "$dir/root/$name"
    in_chroot "$dir" apt-get update -qq
    list_files "$dir" >"$dir.before"

    echo "--- apt install ./$name on the bare system"
    in_chroot "$dir" bash -c "cd /root && apt-get install -y -qq ./$name" | tail -3
    in_chroot "$dir" korvath-calculator --version
    echo "--- libraries the program and Qt's X11 platform plugin cannot find (none expected):"
    in_chroot "$dir" bash -c 'ldd /usr/bin/korvath-calculator \
        /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqxcb.so | grep "not found" || true'
    in_chroot "$dir" dpkg --listfiles korvath-calculator | sort >"$dir.package-files"
    echo "--- apt purge korvath-calculator, then autoremove --purge of what it pulled in"
    in_chroot "$dir" apt-get purge -y -qq korvath-calculator | tail -1
    in_chroot "$dir" apt-get autoremove --purge -y -qq | tail -1
    list_files "$dir" >"$dir.after-purge"
    echo "--- the package's own files and folders still there (none expected):"
    comm -12 "$dir.package-files" "$dir.after-purge" | grep -vxF -f "$dir.before" || echo "(none)"
    echo "--- files that differ from the bare system, left by what the package pulled in:"
    diff "$dir.before" "$dir.after-purge" && echo "(none)"

    # The tools come after the first install, so that they could not have brought what the package lacks.
    echo "--- the menu and the window: a menu parser, Xvfb and xprop, then the package again"
    in_chroot "$dir" apt-get install -y -qq python3-xdg lxmenu-data xvfb xauth x11-utils xdotool imagemagick \
        >/dev/null
    in_chroot "$dir" bash -c "cd /root && apt-get install -y -qq ./$name" | tail -1
    in_chroot "$dir" python3 -c '
import xdg.Menu

def find(menu, path):
    for entry in menu.getEntries():
        if isinstance(entry, xdg.Menu.Menu):
            find(entry, path + [entry.getName()])
        elif isinstance(entry, xdg.Menu.MenuEntry) and entry.DesktopFileID == "org.korvath.Calculator.desktop":
            desktop = entry.DesktopEntry
            print("menu:", " > ".join(path), "> " + desktop.getName())
            print("Exec=" + desktop.getExec())
            print("StartupWMClass=" + desktop.get("StartupWMClass"))

find(xdg.Menu.parse("/etc/xdg/menus/lxde-applications.menu"), [])
' | tee "$dir.menu"
    local exec wm_class
    exec=$(sed -n 's/^Exec=//p' "$dir.menu")
    wm_class=$(sed -n 's/^StartupWMClass=//p' "$dir.menu")
    echo "--- starting '$exec' under Xvfb; the window's WM_CLASS must name $wm_class"
    in_chroot "$dir" xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" bash -c "
        $exec &
        program=\$!
        window=\$(timeout 60 xdotool search --sync --onlyvisible --name 'Korvath Calculator' | head -1)
        xprop -id \$window WM_CLASS
        sleep 1 # no event tells when the window has been painted
        import -window root /tmp/window.png
        kill \$program" | tee "$dir.wm-class"
    grep -q "\"$wm_class\"\$" "$dir.wm-class" && echo "WM_CLASS matches StartupWMClass"
    cp "$dir/tmp/window.png" "$dir.window.png"
    echo "--- the screen: $dir.window.png"
}

case "${1:-}" in
base) base "$2" ;;
readme) readme "$2" "$3" "$4" ;;
package) package "$2" "$3" "$(realpath "$4")" ;;
*)
    sed -n '2,10p' "$0" >&2
    exit 2
    ;;
esac
