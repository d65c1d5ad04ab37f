package cn.larkspin.fenwic.vorn;

import static cn.larkspin.fenwic.vorn.TestDevice.*;

import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.util.function.BooleanSupplier;

/** Runs the library as the app would. Its arguments are the content and save folders. */
public final class LibraryTest {
    private static final String STATICS = "cn/larkspin/fenwic/vorn/TarvJNI";
    private static final String ACTIVITY = "cn/larkspin/fenwic/vorn/Tarv";
    private static final GameRenderer renderer = new GameRenderer();

    public static void main(String[] folders) {
        System.loadLibrary("stormhollow");
        System.loadLibrary("test_device");
        testBridge();
        testLaunch(folders[0], folders[1]);
        testInput();
        testNewSurface();
        testSecondFinger(folders[1]);
        testBattleNatives(folders[1]);
        testNatives();
        closeSurface();
    }

    private static void testBridge() {
        expectCall(true, ACTIVITY, "openWebView", NONE, null);
        Tarv.running = new Tarv();
        for (boolean throwing : new boolean[] {true, false}) {
            TarvJNI.throwing = throwing;
            expectCall(false, STATICS, "doExit", NONE, "doExit");
            expectCall(false, STATICS, "genPopAD", FLAG, "genPopAD true");
            expectCall(false, STATICS, "doReactive", NUMBER, "doReactive 7");
            expectCall(true, ACTIVITY, "resultInfo", TEXT, "resultInfo 1|2|");
        }
        expectCall(false, STATICS, "getFreeCoin", FLAG, null);
        expectCall(false, STATICS, "doExit", NUMBER, null);
        expectCall(true, ACTIVITY, "absent", NONE, null);
        expectCall(true, STATICS, "doExit", NONE, null);
        expectCall(false, "no/such/Class", "doExit", NONE, null);
        expectCall(true, "no/such/Class", "openWebView", NONE, null);
    }

    /** The surface shows the game at half size, between borders of 100 pixels. */
    private static void testLaunch(String content, String save) {
        check(!renderer.frame(), "no game runs before the launch");
        renderer.backKey();
        new GetCoinActivity().addCoinShop(5, 1000);

        openSurface(520, 480);
        renderer.configure(content, save, "ja", null);
        renderer.initialise(520, 480);
        renderer.initialise(64, 96);
        runUntil("the back key asks to leave the title", () -> {
            renderer.backKey();
            return TarvJNI.lastCall.equals("doExit");
        });
        renderer.frame();
        check(isColumnBlack(98) && isColumnBlack(421), "the borders are black");
        check(!isColumnBlack(101) && !isColumnBlack(418), "the game fills the rest");
    }

    private static void testInput() {
        TarvJNI.lastCall = "";
        renderer.pause();
        renderer.backKey();
        check(TarvJNI.lastCall.isEmpty(), "a paused game takes no input");
        renderer.resume();

        TarvJNI.throwing = true;
        renderer.touch(GameRenderer.DOWN, 0, 260, 435);
        renderer.touch(GameRenderer.UP, 0, 260, 435);
        runUntil("Play starts a fight", () -> TarvJNI.lastCall.equals("genPopAD true"));
    }

    /** As a phone loses the context of a paused app, and makes a new one as it comes back. */
    private static void testNewSurface() {
        renderer.pause();
        renderer.frame();
        keepFrame();
        closeSurface();
        openSurface(520, 480);
        renderer.initialise(520, 480);
        renderer.frame();
        check(matchesKeptFrame(), "the fight looks the same on the new surface");
        renderer.resume();
    }

    /**
     * Links the first lesson's three swords while a second finger goes down, moves over them and
     * lifts. The lesson takes the link only once it is up, so the whole is tried until it counts.
     */
    private static void testSecondFinger(String save) {
        final float[][] swords = {{313.4375f, 226.25f}, {277.8125f, 247}, {242.1875f, 267.75f}};
        final float[] otherSword = {384.6875f, 350.75f};
        runUntil("a link goes on under a second finger", () -> {
            renderer.touch(GameRenderer.DOWN, 0, 260, 380);  // the lesson's text box
            renderer.touch(GameRenderer.UP, 0, 260, 380);
            renderer.frame();
            renderer.touch(GameRenderer.DOWN, 0, swords[0][0], swords[0][1]);
            renderer.touch(GameRenderer.MOVE, 0, swords[1][0], swords[1][1]);
            renderer.touch(GameRenderer.FURTHER_DOWN, 1, otherSword[0], otherSword[1]);
            renderer.touch(GameRenderer.MOVE, 1, swords[2][0], swords[2][1]);
            renderer.touch(GameRenderer.MOVE, 1, swords[0][0], swords[0][1]);
            renderer.touch(GameRenderer.FURTHER_UP, 1, swords[0][0], swords[0][1]);
            renderer.touch(GameRenderer.MOVE, 0, swords[2][0], swords[2][1]);
            renderer.touch(GameRenderer.UP, 0, swords[2][0], swords[2][1]);
            for (long end = System.nanoTime() + 200_000_000L; System.nanoTime() < end;) {
                renderer.frame();
            }
            return saveMentions(save, "success_num_12");  // the first link of swords
        });
    }

    private static void testBattleNatives(String save) {
        Tarv.running.payBackFuhuoYes();
        runUntil("a bought recovery is counted", () -> saveMentions(save, "success_num_47"));
        Tarv.running.enableShowPopAD();
        TarvJNI.lastCall = "";
        Tarv.running.payBackFuhuoNo();
        for (int frame = 0; frame < 60; frame++) {
            renderer.frame();
        }
        check(TarvJNI.lastCall.isEmpty(), "a recovery declined while none is offered is ignored");
    }

    private static boolean saveMentions(String save, String key) {
        try {
            for (File file : new File(save).listFiles()) {
                byte[] bytes = Files.readAllBytes(file.toPath());
                if (new String(bytes, StandardCharsets.ISO_8859_1).contains(key)) {
                    return true;
                }
            }
            return false;
        } catch (IOException error) {
            throw new IllegalStateException(error);
        }
    }

    /** library_test.sh checks what these leave in the save. */
    private static void testNatives() {
        Thread offers = new Thread(() -> {
            for (int i = 0; i < 50; i++) {
                new GetCoinActivity().addCoin(1);
            }
            new GetCoinActivity().addCoinShop(2, 4);
            new RankingActivity().callBack(false);
            Tarv.running.payBackGift(12);
            for (int packType : new int[] {-1, 0, 5, 9}) {
                Tarv.running.payBack(packType);
            }
            Tarv.running.payBackDaoju();
        });
        offers.start();
        runUntil("the natives return", () -> !offers.isAlive());
        Tarv.running.quitGame();
        check(!renderer.frame(), "quitGame ends the game");
    }

    /** A null for `received` expects the method not to be found. */
    private static void expectCall(boolean onInstance, String className, String method,
                                   int argument, String received) {
        TarvJNI.lastCall = "";
        boolean found = call(onInstance, className, method, argument);
        check(found == (received != null) && TarvJNI.lastCall.equals(found ? received : ""),
              className + "." + method + " gives " + received);
        TarvJNI.lastCall = "";
    }

    private static void runUntil(String what, BooleanSupplier condition) {
        long deadline = System.nanoTime() + 90_000_000_000L;
        while (!condition.getAsBoolean()) {
            check(renderer.frame() && System.nanoTime() < deadline, what);
        }
    }

    private static void check(boolean holds, String what) {
        if (!holds) {
            throw new AssertionError("Expected: " + what);
        }
    }
}
