package cn.larkspin.fenwic.vorn;

/** The static methods that the game calls. Some are left out, as an older app might. */
final class TarvJNI {
    static String lastCall = "";
    static boolean throwing;

    static void receive(String call) {
        lastCall = call;
        if (throwing) {
            throw new IllegalStateException("thrown on purpose by " + call);
        }
    }

    static void doExit() { receive("doExit"); }
    static void doReactive(int code) { receive("doReactive " + code); }
    static void displayPopAD(boolean flag) { receive("displayPopAD " + flag); }
    static void genPopAD(boolean flag) { receive("genPopAD " + flag); }
}
