#pragma once
// Parent-meeting sessions, each created anew under a label free in the destination, its day,
// times and durations copied as they are stored. In a merge only the sessions the user chose
// come (every one when the run carries no choice), and with them their meetings and links.

#include "merge/FusionBases.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"

class TFusionSessionRencontre : public TFusionTable<TypeSessionRencontre, TXiSessionRencontre> {
public:
    explicit TFusionSessionRencontre(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeSessionRencontre& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
