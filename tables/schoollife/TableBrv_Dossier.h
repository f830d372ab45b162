#pragma once
// Pupil files: an incident or a follow-up of one pupil, with its category, object, place, the
// staff member or teacher in charge, the victim and the witness. New files are extracts and
// shown unfolded.

#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"
#include "tables/schoollife/TableBrv_ObjetDossier.h"

#include <vector>

class TXiActeurDossier;
class TXiEleve;
class TXiLieuDossier;
class TXiPersonnel;
class TXiProfesseur;

struct TypeDossier {
    uint32_t Ident;
    TypeGenreCategorieDossier GenreCategorieDossier;
    uint32_t NumeroEleve;        // required
    uint32_t NumeroObjetDossier; // required
    uint32_t NumeroPersonnel;    // 0 for none
    uint32_t NumeroProfesseur;   // 0 for none
    uint32_t NumeroLieuDossier;  // 0 for none
    uint32_t NumeroVictime;      // an actor, 0 for none
    uint32_t NumeroTemoin;       // an actor, 0 for none
    TDateTime DateDossier;
    String Commentaire;
    bool Deploye;
    bool PublicationWeb;
    bool EstExtrait;
};
TLX_RECORD(TypeDossier, Ident, GenreCategorieDossier, NumeroEleve, NumeroObjetDossier, NumeroPersonnel,
           NumeroProfesseur, NumeroLieuDossier, NumeroVictime, NumeroTemoin, DateDossier, Commentaire,
           Deploye, PublicationWeb, EstExtrait)

class TXiDossier_Base : public TXiClientServeur<TypeDossier> {
    TLX_CLASS(TXiDossier_Base, TXiClientServeur<TypeDossier>)
public:
    TXiDossier_Base(TXiActeurDossier* AActeurs, TXiEleve* AEleves, TXiLieuDossier* ALieux,
                    TXiObjetDossier* AObjets, TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeDossier>* IndexEleveDate;
    TIndexComparaison<TypeDossier>* IndexExtraitEleveDate; // the extracts first
    TIndexComparaison<TypeDossier>* IndexExtraitDateEleve; // the extracts first
    TIndexComparaison<TypeDossier>* IndexTemoin;
    TIndexComparaison<TypeDossier>* IndexVictime;
    TIndexComparaison<TypeDossier>* IndexLieu;
    TIndexComparaison<TypeDossier>* IndexObjet;
    TIndexComparaison<TypeDossier>* IndexPersonnel;
    TIndexComparaison<TypeDossier>* IndexProfesseur;

protected:
    TXiActeurDossier* FActeurs;
    TXiEleve* FEleves;
    TXiLieuDossier* FLieux;
    TXiObjetDossier* FObjets;
    TXiPersonnel* FPersonnels;
    TXiProfesseur* FProfesseurs;
};

class TXiDossier : public TXiDossier_Base {
    TLX_CLASS(TXiDossier, TXiDossier_Base)
public:
    using TXiDossier_Base::TXiDossier_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiDossier(FActeurs, FEleves, FLieux, FObjets, FPersonnels, FProfesseurs);
    }
    void RemplirArticleDefaut(TypeDossier& ARecord) override;

    // By date.
    std::vector<uint32_t> DossiersDEleve(uint32_t ANumeroEleve) {
        return NumerosParChamp(IndexEleveDate, &TypeDossier::NumeroEleve, ANumeroEleve);
    }
    std::vector<uint32_t> DossiersDeTemoin(uint32_t ANumeroActeur) {
        return NumerosParChamp(IndexTemoin, &TypeDossier::NumeroTemoin, ANumeroActeur);
    }
    std::vector<uint32_t> DossiersDeVictime(uint32_t ANumeroActeur) {
        return NumerosParChamp(IndexVictime, &TypeDossier::NumeroVictime, ANumeroActeur);
    }
    std::vector<uint32_t> DossiersDeLieu(uint32_t ANumeroLieu) {
        return NumerosParChamp(IndexLieu, &TypeDossier::NumeroLieuDossier, ANumeroLieu);
    }
    std::vector<uint32_t> DossiersDObjet(uint32_t ANumeroObjet) {
        return NumerosParChamp(IndexObjet, &TypeDossier::NumeroObjetDossier, ANumeroObjet);
    }
    std::vector<uint32_t> DossiersDePersonnel(uint32_t ANumeroPersonnel) {
        return NumerosParChamp(IndexPersonnel, &TypeDossier::NumeroPersonnel, ANumeroPersonnel);
    }
    std::vector<uint32_t> DossiersDeProfesseur(uint32_t ANumeroProfesseur) {
        return NumerosParChamp(IndexProfesseur, &TypeDossier::NumeroProfesseur, ANumeroProfesseur);
    }
    // The behaviour files whose date moved on by twelve calendar months is before today.
    TypeEnsembleCardinal DossiersComportementDePlusDUnAn();
};
