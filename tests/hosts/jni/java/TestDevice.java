package cn.larkspin.fenwic.vorn;

/** What the test needs of a phone; see TestDevice.cpp. */
final class TestDevice {
    /** The arguments that call() can pass: none, true, 7 and "1|2|". */
    static final int NONE = 0, FLAG = 1, NUMBER = 2, TEXT = 3;

    static native void openSurface(int width, int height);
    static native void closeSurface();
    static native boolean isColumnBlack(int x);
    /** Reads the surface back, to compare it later with matchesKeptFrame(). */
    static native void keepFrame();
    static native boolean matchesKeptFrame();

    /** Makes one call through the library's bridge, and tells whether the method was found. */
    static native boolean call(boolean onInstance, String className, String method, int argument);
}
