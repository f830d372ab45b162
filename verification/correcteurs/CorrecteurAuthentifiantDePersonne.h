#pragma once
// A person whose login field names no login gets a fresh initial login of that field's kind
// (the product's own for NumeroAuthentifiant, the workspace's for NumeroAuthentifiantENT)
// through the service of its kind of person; declared on another field, it does nothing.

#include "data/verification/CorrecteurArticle.h"

template <class I>
class TCorrecteurAuthentifiantDePersonne : public TCorrecteurArticle {
public:
    using TCorrecteurArticle::TCorrecteurArticle;
    // "Modification article effectuée" or "Modification article impossible", with the table's
    // suffix.
    void Corriger(uint32_t ANumeroArticle, ComPtr<IErreur>& AResultat) override;
};

struct IServiceEleve;
struct IServiceInspecteurPedagogique;
struct IServiceMaitreDeStage;

class TCorrecteurAuthentifiantDEleve : public TCorrecteurAuthentifiantDePersonne<IServiceEleve> {
    TLX_CLASS(TCorrecteurAuthentifiantDEleve, TCorrecteurArticle)
public:
    using TCorrecteurAuthentifiantDePersonne::TCorrecteurAuthentifiantDePersonne;
};

class TCorrecteurAuthentifiantDInspecteur : public TCorrecteurAuthentifiantDePersonne<IServiceInspecteurPedagogique> {
    TLX_CLASS(TCorrecteurAuthentifiantDInspecteur, TCorrecteurArticle)
public:
    using TCorrecteurAuthentifiantDePersonne::TCorrecteurAuthentifiantDePersonne;
};

class TCorrecteurAuthentifiantDeMaitreDeStage : public TCorrecteurAuthentifiantDePersonne<IServiceMaitreDeStage> {
    TLX_CLASS(TCorrecteurAuthentifiantDeMaitreDeStage, TCorrecteurArticle)
public:
    using TCorrecteurAuthentifiantDePersonne::TCorrecteurAuthentifiantDePersonne;
};
