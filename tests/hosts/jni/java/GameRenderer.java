package cn.larkspin.fenwic.vorn;

/** The library's entries for the GL thread. */
final class GameRenderer {
    static final int DOWN = 0;
    static final int UP = 1;
    static final int MOVE = 2;
    static final int FURTHER_DOWN = 5;
    static final int FURTHER_UP = 6;

    native void configure(String content, String save, String language, String dateUrl);
    native void initialise(int width, int height);
    native boolean frame();
    native void touch(int action, int pointer, float x, float y);
    native void backKey();
    native void pause();
    native void resume();
}
