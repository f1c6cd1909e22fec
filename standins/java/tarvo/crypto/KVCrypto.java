package tarvo.crypto;

/**
 * The Java face of the crypto library: native declarations only, served by
 * libkvcrypto. Failures raise java.lang.Exception with the library's message.
 */
public final class KVCrypto {
    static { System.loadLibrary("kvcrypto"); }

    private KVCrypto() {}

    public static native void base64decode(String inFile, String outFile);
    public static native void base64encode(String inFile, String outFile);
    public static native void hexdecode(String inFile, String outFile);
    public static native void hexencode(String inFile, String outFile);
    public static native void gzip(String inFile, String outFile, int level);
    public static native void gunzip(String inFile, String outFile);

    public static native String getMsgDigest(int type, String text);
    public static native String getMsgDigest(String file, int type);
    public static native int getDigestSize(int type);
    public static native int getDefaultSymKeyLength(int type);

    public static native String encrypSymBlockChiper(String key, String plain, int type);
    public static native String encrypSymBlockChiper64(String key, String plain, int type);
    /** {key in hex, cipher text in hex}; the key argument is not used. */
    public static native String[] encrypSymBlockChiperOld(String key, String plain, int type);
    public static native String decrypSymBlockChiper(String key, String cipherHex, int type);
    public static native String decrypSymBlockChiper64(String key, String cipherBase64, int type);
    public static native String decrypSymBlockChiperOld(String keyHex, String cipherHex, int type);

    public static native String encryptString(String plain, String passphrase);
    public static native String decryptString(String hex, String passphrase);
    public static native void encryptSym(String inFile, String outFile, String passphrase);
    public static native void decryptSym(String inFile, String outFile, String passphrase);

    public static native void generateRSAKey(
        int bits, String privateKeyFile, String publicKeyFile, String seed);
    public static native String rsaEncryptString(String publicKeyFile, String seed, String message);
    public static native String rsaDecryptString(String privateKeyFile, String cipherHex);
    public static native void rsaEncryptFile(
        String publicKeyFile, String seed, String inFile, String outFile);
    public static native void rsaDecryptFile(String privateKeyFile, String inFile, String outFile);
    public static native void rsaSignFile(
        String privateKeyFile, String messageFile, String signatureFile);
    public static native boolean rsaVerifyFile(
        String publicKeyFile, String messageFile, String signatureFile);

    public static native int getVersion();
}
