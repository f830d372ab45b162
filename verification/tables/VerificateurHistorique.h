#pragma once
// The verifier of the history entries: broken references to a pupil, subject group, teacher,
// class or level delete the entry (the subject and establishment are reset), and the one-level
// tree of an entry (a father pointing to itself, its children to it) stays consistent. A broken
// tree is hung under the father of its year, level, pupil and subject group, which takes in the
// children's averages.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

struct TypeHistorique;

class TVerificateurHistorique_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurHistorique_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurHistorique : public TVerificateurHistorique_Base {
    TLX_CLASS(TVerificateurHistorique, TVerificateurHistorique_Base)
public:
    using TVerificateurHistorique_Base::TVerificateurHistorique_Base;

protected:
    void AjouterVerificateurs() override;
};

// A father (EstPere) points to itself; a child points to another entry and nothing points to it.
class TVerificateurEstPereHistorique : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurEstPereHistorique, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;

private:
    // "matiere <code> /<label>" of the entry's subject, empty when it names none.
    String TexteMatiere(const TypeHistorique& AHistorique) const;
    // "élève <name> " for a pupil, "élève <name>*" for a pupil kept only in the history.
    String TexteEleve(const TypeHistorique& AHistorique) const;
    // The father of the entry's year, level, pupil and subject group, first in the key's order;
    // 0 when there is none.
    uint32_t Pere(const TypeHistorique& AHistorique) const;
    // The mean of the child's mark (weighted by its number of results) and the father's.
    uint16_t MoyennePonderee(uint16_t ANoteFils, uint32_t AOccurrence, uint16_t ANotePere) const;
};
