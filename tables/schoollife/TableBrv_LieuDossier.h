#pragma once
// The places of incidents, internship visits and punishments, by kind (internship or school
// life). A name is unique within its kind; each example origin occurs at most once.

#include "tables/pattern/TablePattern.h"

enum TypeGenreLieuDossier : uint8_t { LD_Stage, LD_VieScolaire };
TLX_ENUM(TypeGenreLieuDossier, LD_Stage, LD_VieScolaire)

enum TypeOrigineCreationLieuDossier : uint8_t {
    OCLD_Utilisateur,
    OCLD_Expl_VieScolaire_Etablissement,
    OCLD_Expl_VieScolaire_CoursRecreation,
    OCLD_Expl_VieScolaire_SalleClasse,
    OCLD_Expl_VieScolaire_Gymnase,
    OCLD_Expl_VieScolaire_SalleRetenue,
    OCLD_Expl_VieScolaire_Maison,
    OCLD_Expl_Stage_College,
    OCLD_Expl_Stage_Lycee,
    OCLD_Expl_Stage_Entreprise
};
TLX_ENUM(TypeOrigineCreationLieuDossier, OCLD_Utilisateur, OCLD_Expl_VieScolaire_Etablissement,
         OCLD_Expl_VieScolaire_CoursRecreation, OCLD_Expl_VieScolaire_SalleClasse,
         OCLD_Expl_VieScolaire_Gymnase, OCLD_Expl_VieScolaire_SalleRetenue, OCLD_Expl_VieScolaire_Maison,
         OCLD_Expl_Stage_College, OCLD_Expl_Stage_Lycee, OCLD_Expl_Stage_Entreprise)

struct TypeLieuDossier {
    uint32_t Ident;
    TypeOrigineCreationLieuDossier OrigineCreation;
    TypeGenreLieuDossier GenreLieu;
    String Nom; // unique within the kind
};
TLX_RECORD(TypeLieuDossier, Ident, OrigineCreation, GenreLieu, Nom)

class TXiLieuDossier_Base : public TXiClientServeur<TypeLieuDossier> {
    TLX_CLASS(TXiLieuDossier_Base, TXiClientServeur<TypeLieuDossier>)
public:
    TXiLieuDossier_Base();

    TIndexComparaison<TypeLieuDossier>* IndexGenreNom; // unique
    TIndexComparaison<TypeLieuDossier>* IndexOrigine;  // the examples alone, unique
};

class TXiLieuDossier : public TXiLieuDossier_Base {
    TLX_CLASS(TXiLieuDossier, TXiLieuDossier_Base)
public:
    TypeModeIndexation FiltreIndex(const TypeLieuDossier& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
};
