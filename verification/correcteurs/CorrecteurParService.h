#pragma once
// Correctors that repair a person's broken reference through the person's service: a login
// field naming no login gets a fresh initial login of that field's kind (the product's own for
// NumeroAuthentifiant, the workspace's for NumeroAuthentifiantENT, the teacher-side product's
// for NumeroAuthentifiantKelvora), a teacher's or a class's missing constraints their initial ones.
// Each answers "Modification article effectuée" or, when the service raises, "Modification
// article impossible", with the table's suffix.

#include "data/verification/CorrecteurArticle.h"

#include "tables/people/TableBrv_Authentifiant.h"

class TCorrecteurParService : public TCorrecteurArticle {
    TLX_CLASS(TCorrecteurParService, TCorrecteurArticle)
public:
    using TCorrecteurArticle::TCorrecteurArticle;
    void Corriger(uint32_t ANumeroArticle, ComPtr<IErreur>& AResultat) final;

protected:
    // False: nothing to do for this field (no result).
    virtual bool Appeler(uint32_t ANumeroArticle) = 0;
    // The kind of login of the corrector's field; False for another field.
    bool GenreDuChamp(TypeGenreAuthentifiant& AGenre) const;
};

// A fresh initial login of the field's kind through the service I.
template <class I>
class TCorrecteurAuthentifiantDePersonne : public TCorrecteurParService {
public:
    using TCorrecteurParService::TCorrecteurParService;

protected:
    bool Appeler(uint32_t ANumeroArticle) override;
};

struct IServiceEleve;
struct IServiceInspecteurPedagogique;
struct IServiceMaitreDeStage;
struct IServicePersonnel;
struct IServiceProfesseur;

#define TLX_CORRECTEUR_AUTHENTIFIANT(Nom, I)                                                                    \
    class Nom : public TCorrecteurAuthentifiantDePersonne<I> {                                                   \
        TLX_CLASS(Nom, TCorrecteurParService)                                                                    \
    public:                                                                                                      \
        using TCorrecteurAuthentifiantDePersonne::TCorrecteurAuthentifiantDePersonne;                            \
    };

TLX_CORRECTEUR_AUTHENTIFIANT(TCorrecteurAuthentifiantDEleve, IServiceEleve)
TLX_CORRECTEUR_AUTHENTIFIANT(TCorrecteurAuthentifiantDInspecteur, IServiceInspecteurPedagogique)
TLX_CORRECTEUR_AUTHENTIFIANT(TCorrecteurAuthentifiantDeMaitreDeStage, IServiceMaitreDeStage)
TLX_CORRECTEUR_AUTHENTIFIANT(TCorrecteurAuthentifiantDePersonnel, IServicePersonnel)
TLX_CORRECTEUR_AUTHENTIFIANT(TCorrecteurAuthentifiantDeProfesseur, IServiceProfesseur)
TLX_CORRECTEUR_AUTHENTIFIANT(TCorrecteurAuthentifiantENTDeProfesseur, IServiceProfesseur)
TLX_CORRECTEUR_AUTHENTIFIANT(TCorrecteurAuthentifiantKelvoraDeProfesseur, IServiceProfesseur)

// Guardians get their default logins back (not a fresh initial one).
class TCorrecteurAuthentifiantDeResponsable : public TCorrecteurParService {
    TLX_CLASS(TCorrecteurAuthentifiantDeResponsable, TCorrecteurParService)
public:
    using TCorrecteurParService::TCorrecteurParService;

protected:
    bool Appeler(uint32_t ANumeroArticle) override;
};

class TCorrecteurAuthentifiantENTDeResponsable : public TCorrecteurParService {
    TLX_CLASS(TCorrecteurAuthentifiantENTDeResponsable, TCorrecteurParService)
public:
    using TCorrecteurParService::TCorrecteurParService;

protected:
    bool Appeler(uint32_t ANumeroArticle) override;
};

class TCorrecteurContraintesDeProfesseur : public TCorrecteurParService {
    TLX_CLASS(TCorrecteurContraintesDeProfesseur, TCorrecteurParService)
public:
    using TCorrecteurParService::TCorrecteurParService;

protected:
    bool Appeler(uint32_t ANumeroArticle) override;
};

class TCorrecteurContraintesDeClasse : public TCorrecteurParService {
    TLX_CLASS(TCorrecteurContraintesDeClasse, TCorrecteurParService)
public:
    using TCorrecteurParService::TCorrecteurParService;

protected:
    bool Appeler(uint32_t ANumeroArticle) override;
};
