package tarvo.veskar;

/** One state as the natives report it; counts the setter calls for the checks. */
public class KVStateInfo {
    private int version, projection, transMode;
    private String id, name, xCoordType, yCoordType, zCoordType;
    private int setterCalls;

    public void setVersion(int v) { version = v; ++setterCalls; }
    public void setProjection(int v) { projection = v; ++setterCalls; }
    public void setTransMode(int v) { transMode = v; ++setterCalls; }
    public void setId(String v) { id = v; ++setterCalls; }
    public void setName(String v) { name = v; ++setterCalls; }
    public void setXCoordType(String v) { xCoordType = v; ++setterCalls; }
    public void setYCoordType(String v) { yCoordType = v; ++setterCalls; }
    public void setZCoordType(String v) { zCoordType = v; ++setterCalls; }

    public int getVersion() { return version; }
    public int getProjection() { return projection; }
    public int getTransMode() { return transMode; }
    public String getId() { return id; }
    public String getName() { return name; }
    public String getXCoordType() { return xCoordType; }
    public String getYCoordType() { return yCoordType; }
    public String getZCoordType() { return zCoordType; }
    public int getSetterCalls() { return setterCalls; }
}
