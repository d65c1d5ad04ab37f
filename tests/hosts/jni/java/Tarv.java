package cn.larkspin.fenwic.vorn;

/** The main activity. */
final class Tarv {
    static Tarv running;

    static Tarv getInstance() { return running; }

    void openWebView() { TarvJNI.receive("openWebView"); }
    void resultInfo(String summary) { TarvJNI.receive("resultInfo " + summary); }

    native void quitGame();
    native void payBack(int packType);
    native void payBackDaoju();
    native void payBackGift(int code);
    native void payBackFuhuoYes();
    native void payBackFuhuoNo();
    native void enableShowPopAD();
}

final class GetCoinActivity {
    native void addCoin(int amount);
    native void addCoinShop(int index, int amount);
}

final class RankingActivity {
    native void callBack(boolean ok);
}
