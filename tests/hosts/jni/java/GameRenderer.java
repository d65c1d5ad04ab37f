package cn.larkspin.fenwic.vorn;

/** The library's entries for the GL thread. */
final class GameRenderer {
    static final int DOWN = 0;
    static final int UP = 1;

    native void configure(String content, String save, String language, String dateUrl);
    native void initialise(int width, int height);
    native boolean frame();
    native void touch(int action, float x, float y);
    native void backKey();
    native void pause();
    native void resume();
}
