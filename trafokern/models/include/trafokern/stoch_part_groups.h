// The grouped stochastic part: rounded residuals sorted into groups of equal
// bit widths, and the grouped binary form (versions 1 and 2).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "trafokern/export.h"
#include "trafokern/stoch_part.h"

// One group of rounded residuals, all coded with the same bit widths.
class TRAFOKERN_API CGroup {
  public:
    CGroup() = default;
    CGroup(std::uint32_t bitsX, std::uint32_t bitsY, std::uint32_t bitsZ)
        : bitsX(bitsX), bitsY(bitsY), bitsZ(bitsZ) {}
    virtual ~CGroup();

    // The member list, an SPoint3DULongList; the part owns it and its entries.
    void* GetMemberList() const { return m_members; }
    void SetMemberList(void* members) { m_members = static_cast<SPoint3DULongList*>(members); }
    SPoint3DULongList& Members() const { return *m_members; }

    std::uint32_t bitsX = 0;
    std::uint32_t bitsY = 0;
    std::uint32_t bitsZ = 0;

  private:
    SPoint3DULongList* m_members = nullptr;
};

// The groups of a part, owned by it.
using LCGroup = std::vector<std::unique_ptr<CGroup>>;

// The header of the grouped form; extremes and means of the reference
// coordinates (metres).
struct SStochPartGroupsHeader {
    std::uint32_t version = 0;
    double meanX = 0;
    double meanY = 0;
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;
    double resolution = 0;
};

class TRAFOKERN_API CXTrStochPartGroups : public CXTrStochPart {
  public:
    CXTrStochPartGroups();
    // Deep copies: each part owns its groups, member lists and entries.
    CXTrStochPartGroups(const CXTrStochPartGroups& other);
    CXTrStochPartGroups& operator=(const CXTrStochPartGroups& other);

    // Leaves the part unchanged.
    void SetSStochPart(SStochasticPartV2* part) override;
    // The plain update, then the header record from the coordinate records.
    void UpdateSStochPart() override;
    // The grouped form at offset; the position after it, 0 when the file
    // cannot be opened or is shorter than it announces (part empty).
    long ReadStochPartRtcmBin(wxFileName& file, long offset) override;
    // The grouped form; 0 when the precision has no code (the file is then
    // left as it was) or the file cannot be written.
    long WriteStochPartRtcmBin(wxFileName& file, long offset) override;
    // Reference points as the plain part reads them, then grouped.
    void ReadRefPoints(wxFileName& computed, wxFileName& target) override;
    // Lists the groups on the standard output.
    void GiveOverview() override;
    ~CXTrStochPartGroups() override;
    // Leaves the part unchanged.
    virtual void ClearSStochPart();

    // Deletes the groups, their member lists and every rounded entry.
    void ClearAll();

    const LCGroup& GetGroups() const { return m_groups; }
    const SStochPartGroupsHeader& GetGroupsHeader() const { return m_header; }

  protected:
    // Σ over groups of (members · (bx + by + bz + 14) + 23).
    long BitCount() const;
    void ReleaseRoundedUsers() override { ReleaseGroups(); }

  private:
    void CopyGroupsFrom(const CXTrStochPartGroups& other);
    // A new group with an empty member list, appended to the group list.
    CGroup* AppendGroup(std::uint32_t bitsX, std::uint32_t bitsY, std::uint32_t bitsZ);
    void ReleaseGroups();
    void BuildGroups();
    void MergeGroups();
    std::size_t MemberCount() const;

    SStochPartGroupsHeader m_header;
    LCGroup m_groups;
    // The member lists, and the entries held only in them (those read from
    // the grouped form); the rounded list owns the others.
    std::vector<std::unique_ptr<SPoint3DULongList>> m_memberLists;
    std::vector<std::unique_ptr<SPoint3DULong>> m_memberOnly;
};
