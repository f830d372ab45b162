#pragma once
// The report layout that applies to a pupil for a marking period: the one his last class of
// the year gives that period, unless the period is an official one of another kind of
// notation than the class's.

#include "queries/frame/CadreRequetes.h"

class TRequetesEleve;
class TXiBulletin;
class TXiPeriodeNotation;
class TXiRelationPeriodeNotationClasse;

class TRequetesBulletin : public TRequetesXi {
    TLX_CLASS(TRequetesBulletin, TRequetesXi)
public:
    TRequetesBulletin(TXiBulletin* ABulletins, TXiPeriodeNotation* APeriodes,
                      TXiRelationPeriodeNotationClasse* ARelations, TRequetesEleve* AEleves)
        : FBulletins(ABulletins), FPeriodes(APeriodes), FRelations(ARelations), FEleves(AEleves) {}

    // 0 when none.
    uint32_t BulletinDeLEleve(uint32_t AEleve, uint32_t APeriode);

private:
    TXiBulletin* FBulletins;
    TXiPeriodeNotation* FPeriodes;
    TXiRelationPeriodeNotationClasse* FRelations;
    TRequetesEleve* FEleves;
};
