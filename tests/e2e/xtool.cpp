// Small X client for the end-to-end tests:
//   xtool close <window id>   asks the window to close, as its close box does (WM_DELETE_WINDOW)
//   xtool settle <window id>  waits until the window's program has handled everything that came
//                             before (two answered _NET_WM_PING round trips)
//   xtool shot <file.png>     saves the whole screen as a PNG picture
//   xtool clip                prints the text on the clipboard
#include <QClipboard>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/select.h>

static int CloseWindow(unsigned long id)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 2;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, id, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    return 0;
}

// Pings the window as a window manager does and waits up to a minute for the answer, which its
// program sends to the root window once it handles the ping, after all that came before it. The
// second ping goes out after the first answer, so it also waits for what the program did in
// reply to the earlier events (the paints, the selections, the windows it mapped).
static int Settle(unsigned long id)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 2;
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, StructureNotifyMask);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    int result = 0;
    for (long stamp = 1; stamp <= 2 && result == 0; ++stamp) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = id;
        event.xclient.message_type = protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(ping);
        event.xclient.data.l[1] = stamp;
        event.xclient.data.l[2] = static_cast<long>(id);
        XSendEvent(display, id, False, NoEventMask, &event);
        XFlush(display);
        result = 1;
        for (int waited = 0; result != 0 && waited < 600;) {
            while (result != 0 && XPending(display) > 0) {
                XEvent answer{};
                XNextEvent(display, &answer);
                if (answer.type == ClientMessage && answer.xclient.message_type == protocols &&
                    static_cast<Atom>(answer.xclient.data.l[0]) == ping && answer.xclient.data.l[1] == stamp)
                    result = 0;
            }
            if (result == 0)
                break;
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(ConnectionNumber(display), &readable);
            timeval tick{0, 100000};
            if (select(ConnectionNumber(display) + 1, &readable, nullptr, nullptr, &tick) == 0)
                ++waited;
        }
    }
    XCloseDisplay(display);
    if (result != 0)
        std::fprintf(stderr, "xtool: window %lu did not answer its ping\n", id);
    return result;
}

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "close") == 0)
        return CloseWindow(std::strtoul(argv[2], nullptr, 0));
    if (argc == 3 && std::strcmp(argv[1], "settle") == 0)
        return Settle(std::strtoul(argv[2], nullptr, 0));
    if (argc == 3 && std::strcmp(argv[1], "shot") == 0) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        QGuiApplication app(argc, argv);
        QScreen* screen = QGuiApplication::primaryScreen();
        return screen && screen->grabWindow(0).save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
    }
    if (argc == 2 && std::strcmp(argv[1], "clip") == 0) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        QGuiApplication app(argc, argv);
        std::fputs(QGuiApplication::clipboard()->text(QClipboard::Selection).toUtf8().constData(), stdout);
        return 0;
    }
    std::fprintf(stderr, "usage: xtool close <id> | settle <id> | shot <file.png> | clip\n");
    return 2;
}
