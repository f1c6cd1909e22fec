package tarvo.crypto.tests;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.List;
import java.util.stream.Stream;
import tarvo.crypto.KVCrypto;

/**
 * Runs the natives of libkvcrypto through the Java class that declares them,
 * in a real virtual machine. Prints one line per failure and a closing
 * "N passed, M failed"; exits non-zero on a failure.
 */
public final class KVCryptoTest {
    interface Body {
        void run() throws Exception;
    }

    private static final String KEY = "kkkkkkkkkkkkkkkk";
    private static final String HELLO_AES = "9B3D2E589CDE7A98FCF42D3C6C6599DB";

    private static Path dir;
    private static int passed;
    private static int failed;

    public static void main(String[] args) throws IOException {
        dir = Files.createTempDirectory("kvcrypto-java");
        try {
            test("file codecs and gzip restore every byte", KVCryptoTest::fileCodecs);
            test("digests of a text and of a file agree", KVCryptoTest::digests);
            test("unknown and refused codes raise", KVCryptoTest::refusedCodes);
            test("block ciphers give the known answer and round-trip", KVCryptoTest::blockCiphers);
            test("random-key cipher returns {key, cipher text}", KVCryptoTest::randomKey);
            test("passphrase texts and files round-trip", KVCryptoTest::passphrase);
            test("passphrase failures raise the peers' texts", KVCryptoTest::passphraseFailures);
            test("RSA keys encrypt, decrypt, sign and verify", KVCryptoTest::rsa);
            test("RSA failures and mismatches", KVCryptoTest::rsaFailures);
            test("same file as input and output is refused", KVCryptoTest::sameFile);
            test("null arguments raise NullPointerException", KVCryptoTest::nullArguments);
            test("version number", () -> check(KVCrypto.getVersion() == 0, "getVersion"));
        } finally {
            try (Stream<Path> files = Files.walk(dir)) {
                files.sorted(Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
            }
        }
        System.out.println(passed + " passed, " + failed + " failed");
        System.exit(failed == 0 ? 0 : 1);
    }

    private static void test(String name, Body body) {
        try {
            body.run();
            ++passed;
        } catch (Throwable t) {
            ++failed;
            System.out.println("FAILED: " + name + ": " + t);
        }
    }

    private static void check(boolean condition, String what) {
        if (!condition)
            throw new AssertionError(what);
    }

    private static void checkEquals(Object expected, Object actual, String what) {
        if (!expected.equals(actual))
            throw new AssertionError(
                what + ": expected <" + expected + "> but was <" + actual + ">");
    }

    /** The call must raise java.lang.Exception (not a subclass) with this message. */
    private static void checkRaises(String message, Body call) {
        try {
            call.run();
        } catch (Exception e) {
            checkEquals(Exception.class, e.getClass(), "exception class");
            checkEquals(message, e.getMessage(), "exception message");
            return;
        }
        throw new AssertionError("no exception, expected \"" + message + "\"");
    }

    private static String file(String name) { return dir.resolve(name).toString(); }

    private static byte[] read(String name) throws IOException {
        return Files.readAllBytes(Path.of(name));
    }

    private static String write(String name, byte[] bytes) throws IOException {
        Files.write(Path.of(file(name)), bytes);
        return file(name);
    }

    private static byte[] someBytes(int count) {
        byte[] bytes = new byte[count];
        for (int i = 0; i < count; ++i) bytes[i] = (byte) (i * 37 + i / 7);
        return bytes;
    }

    private static void fileCodecs() throws IOException {
        String in = write("in.bin", someBytes(1000));
        String encoded = file("encoded");
        String decoded = file("decoded.bin");
        KVCrypto.hexencode(in, encoded);
        KVCrypto.hexdecode(encoded, decoded);
        check(Arrays.equals(read(in), read(decoded)), "hex round trip");
        KVCrypto.base64encode(in, encoded);
        KVCrypto.base64decode(encoded, decoded);
        check(Arrays.equals(read(in), read(decoded)), "Base64 round trip");
        KVCrypto.gzip(in, encoded, 9);
        KVCrypto.gunzip(encoded, decoded);
        check(Arrays.equals(read(in), read(decoded)), "gzip round trip");
        checkRaises(
            "Deflator: 10 is an invalid deflate level", () -> KVCrypto.gzip(in, encoded, 10));
    }

    private static void digests() throws IOException {
        String text = "message digest";
        String file = write("message.txt", text.getBytes(StandardCharsets.US_ASCII));
        String sha512 = KVCrypto.getMsgDigest(2024, text);
        checkEquals("107DBF389D9E9F71A3A95F6C055B9251BC5268C2BE16D6C13492EA45B0199F33"
                + "09E16455AB1E96118E8A905D5597B72038DDB372A89826046DE66687BB420E7C",
            sha512, "SHA-512 of the text");
        checkEquals(sha512, KVCrypto.getMsgDigest(file, 2024), "SHA-512 of the file");
        checkEquals(64, KVCrypto.getDigestSize(2024), "SHA-512 length");
        checkEquals(16, KVCrypto.getDefaultSymKeyLength(3051), "Blowfish key length");
        String missing = file("missing.txt");
        checkRaises("FileStore: error opening file for reading: " + missing,
            () -> KVCrypto.getMsgDigest(missing, 2024));
    }

    private static void refusedCodes() {
        String panama = "Hash-Panama algorithm not supported in the moment!";
        String unknown = "Unknown algorithm type!";
        checkRaises(panama, () -> KVCrypto.getDigestSize(2011));
        checkRaises(panama, () -> KVCrypto.getMsgDigest(2011, "abc"));
        checkRaises(unknown, () -> KVCrypto.getDigestSize(2000));
        checkRaises(unknown, () -> KVCrypto.getDefaultSymKeyLength(3081));
        checkRaises(unknown, () -> KVCrypto.encrypSymBlockChiper(KEY, "abc", 3081));
        checkRaises(unknown, () -> KVCrypto.decrypSymBlockChiper64(KEY, "abc", 3081));
        checkRaises(unknown, () -> KVCrypto.encrypSymBlockChiperOld(null, "abc", 3081));
        checkRaises(unknown, () -> KVCrypto.decrypSymBlockChiperOld("00", "00", 3081));
    }

    private static void blockCiphers() {
        String hex = KVCrypto.encrypSymBlockChiper(KEY, "hello world", 3001);
        checkEquals(HELLO_AES, hex, "AES-128 of hello world");
        checkEquals("hello world", KVCrypto.decrypSymBlockChiper(KEY, hex.toLowerCase(), 3001),
            "decrypted from lower-case hex");
        String text = "more than one line of Base64: "
            + "x".repeat(60);
        String base64 = KVCrypto.encrypSymBlockChiper64("short key", text, 3091);
        check(base64.endsWith("\n") && base64.indexOf('\n') == 72, "Base64 lines: " + base64);
        checkEquals(text, KVCrypto.decrypSymBlockChiper64("short key", base64, 3091), "Base64");
        checkRaises("StreamTransformationFilter: invalid PKCS #7 block padding found",
            () -> KVCrypto.decrypSymBlockChiper("another key", hex, 3001));
    }

    private static void randomKey() {
        String[] result = KVCrypto.encrypSymBlockChiperOld(null, "hello world", 3023);
        checkEquals(2, result.length, "array length");
        check(result[0].matches("[0-9A-F]{32}"), "key " + result[0]);
        check(result[1].matches("[0-9A-F]{32}"), "cipher text " + result[1]);
        checkEquals("hello world", KVCrypto.decrypSymBlockChiperOld(result[0], result[1], 3023),
            "decrypted");
        check(!result[0].equals(KVCrypto.encrypSymBlockChiperOld("", "x", 3023)[0]), "fresh keys");
    }

    private static void passphrase() throws IOException {
        // Non-ASCII characters travel as their modified UTF-8 bytes both ways.
        String text = "Gr\u00fc\u00dfe aus Hannover";
        String encrypted = KVCrypto.encryptString(text, "pass w\u00f6rd");
        check(encrypted.matches("[0-9A-F]+"), "hex " + encrypted);
        checkEquals(text, KVCrypto.decryptString(encrypted, "pass w\u00f6rd"), "decrypted text");
        String in = write("plain.bin", someBytes(100));
        String sealed = file("sealed.bin");
        String opened = file("opened.bin");
        KVCrypto.encryptSym(in, sealed, "secret");
        KVCrypto.decryptSym(sealed, opened, "secret");
        check(Arrays.equals(read(in), read(opened)), "file round trip");
    }

    private static void passphraseFailures() throws IOException {
        String encrypted = KVCrypto.encryptString("hello", "right");
        checkRaises("DefaultDecryptor: cannot decrypt message with this passphrase",
            () -> KVCrypto.decryptString(encrypted, "wrong"));
        String sealed = file("sealed.bin");
        KVCrypto.encryptSym(write("plain.bin", someBytes(100)), sealed, "secret");
        byte[] damaged = read(sealed);
        damaged[40] ^= 1; // in the data, far from the padding at the end
        String bad = write("damaged.bin", damaged);
        checkRaises("DefaultDecryptorWithMAC: MAC check failed",
            () -> KVCrypto.decryptSym(bad, file("opened.bin"), "secret"));
    }

    private static void rsa() throws IOException {
        String priv = file("rsa.priv");
        String pub = file("rsa.pub");
        KVCrypto.generateRSAKey(1024, priv, pub, "a seed text");
        check(new String(read(pub), StandardCharsets.US_ASCII).matches("[0-9A-F]+"), "hex key");

        String cipher = KVCrypto.rsaEncryptString(pub, "seed", "a message");
        checkEquals(256, cipher.length(), "cipher text of a 1024-bit key");
        checkEquals("a message", KVCrypto.rsaDecryptString(priv, cipher), "decrypted message");

        String message = write("message.bin", someBytes(86));
        String sealed = file("message.rsa");
        String opened = file("message.out");
        KVCrypto.rsaEncryptFile(pub, "", message, sealed);
        KVCrypto.rsaDecryptFile(priv, sealed, opened);
        check(Arrays.equals(read(message), read(opened)), "file round trip");

        String signature = file("message.sig");
        KVCrypto.rsaSignFile(priv, message, signature);
        check(KVCrypto.rsaVerifyFile(pub, message, signature), "valid signature");
        String other = write("other.bin", someBytes(85));
        check(!KVCrypto.rsaVerifyFile(pub, other, signature), "signature of another message");
    }

    private static void rsaFailures() throws IOException {
        String priv = file("rsa.priv");
        String pub = file("rsa.pub");
        KVCrypto.generateRSAKey(1024, priv, pub, "");
        checkRaises("RSA/OAEP-MGF1(SHA-1): message too long for this public key",
            () -> KVCrypto.rsaEncryptString(pub, "", "x".repeat(87)));
        checkRaises("RSA/OAEP-MGF1(SHA-1): invalid ciphertext",
            () -> KVCrypto.rsaDecryptString(priv, "00".repeat(127) + "01"));
        checkRaises("BER decode error", () -> KVCrypto.rsaEncryptString(priv, "", "x"));
        checkRaises("InvertibleRSAFunction: specified modulus size is too small",
            () -> KVCrypto.generateRSAKey(8, file("small.priv"), file("small.pub"), ""));

        String message = write("message.bin", someBytes(10));
        String shortSignature = write("short.sig", "ABCD".getBytes(StandardCharsets.US_ASCII));
        check(!KVCrypto.rsaVerifyFile(pub, file("missing.bin"), shortSignature),
            "wrong length, message not read");
        String missingKey = file("missing.pub");
        checkRaises("FileStore: error opening file for reading: " + missingKey,
            () -> KVCrypto.rsaVerifyFile(missingKey, message, shortSignature));
    }

    private static void sameFile() throws IOException {
        byte[] content = someBytes(50);
        String file = write("data.bin", content);
        checkRaises("input and output are the same file: " + file,
            () -> KVCrypto.encryptSym(file, file, "secret"));
        check(Arrays.equals(content, read(file)), "content kept");
    }

    private static void nullArguments() throws IOException {
        String in = write("in.txt", "abc".getBytes(StandardCharsets.US_ASCII));
        String out = file("out.txt");
        Body[] calls = {
            ()
                -> KVCrypto.base64decode(null, out),
            ()
                -> KVCrypto.base64encode(in, null),
            ()
                -> KVCrypto.hexdecode(null, out),
            ()
                -> KVCrypto.hexencode(in, null),
            ()
                -> KVCrypto.gzip(null, out, 9),
            ()
                -> KVCrypto.gunzip(in, null),
            ()
                -> KVCrypto.getMsgDigest(2024, null),
            ()
                -> KVCrypto.getMsgDigest(null, 2024),
            ()
                -> KVCrypto.encrypSymBlockChiper(null, "abc", 3001),
            ()
                -> KVCrypto.encrypSymBlockChiper64(KEY, null, 3001),
            ()
                -> KVCrypto.encrypSymBlockChiperOld(KEY, null, 3001),
            ()
                -> KVCrypto.decrypSymBlockChiper(KEY, null, 3001),
            ()
                -> KVCrypto.decrypSymBlockChiper64(null, "abc", 3001),
            ()
                -> KVCrypto.decrypSymBlockChiperOld(null, HELLO_AES, 3001),
            ()
                -> KVCrypto.encryptString(null, "pass"),
            ()
                -> KVCrypto.decryptString("00", null),
            ()
                -> KVCrypto.encryptSym(in, out, null),
            ()
                -> KVCrypto.decryptSym(null, out, "pass"),
            ()
                -> KVCrypto.generateRSAKey(1024, file("k.priv"), file("k.pub"), null),
            ()
                -> KVCrypto.rsaEncryptString(null, "", "abc"),
            ()
                -> KVCrypto.rsaDecryptString(file("k.priv"), null),
            ()
                -> KVCrypto.rsaEncryptFile(file("k.pub"), null, in, out),
            ()
                -> KVCrypto.rsaDecryptFile(file("k.priv"), in, null),
            ()
                -> KVCrypto.rsaSignFile(null, in, out),
            () -> KVCrypto.rsaVerifyFile(file("k.pub"), null, in),
        };
        for (int i = 0; i < calls.length; ++i) {
            try {
                calls[i].run();
                throw new AssertionError("call " + i + " raised nothing");
            } catch (NullPointerException expected) {
            } catch (Exception e) {
                throw new AssertionError("call " + i + " raised " + e);
            }
        }
        check(!Files.exists(Path.of(out)) && !Files.exists(Path.of(file("k.priv"))),
            "nothing written");
        checkEquals(HELLO_AES, KVCrypto.encrypSymBlockChiper(KEY, "hello world", 3001),
            "a call after the null arguments");
    }
}
