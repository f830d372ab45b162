#pragma once
// The actors a pupil file can name as victim or witness. Three examples (the pupil, a teacher,
// another pupil) occur at most once each; names are unique.

#include "tables/pattern/TablePattern.h"

enum TypeOrigineCreationActeurDossier : uint8_t {
    OCAD_Utilisateur,
    OCAD_Expl_LEleve,
    OCAD_Expl_UnProfesseur,
    OCAD_Expl_UnAutreEleve
};
TLX_ENUM(TypeOrigineCreationActeurDossier, OCAD_Utilisateur, OCAD_Expl_LEleve, OCAD_Expl_UnProfesseur,
         OCAD_Expl_UnAutreEleve)

struct TypeActeurDossier {
    uint32_t Ident;
    TypeOrigineCreationActeurDossier OrigineCreation;
    String Nom; // unique
};
TLX_RECORD(TypeActeurDossier, Ident, OrigineCreation, Nom)

class TXiActeurDossier_Base : public TXiClientServeur<TypeActeurDossier> {
    TLX_CLASS(TXiActeurDossier_Base, TXiClientServeur<TypeActeurDossier>)
public:
    TXiActeurDossier_Base();

    TIndexComparaison<TypeActeurDossier>* IndexNom;     // unique
    TIndexComparaison<TypeActeurDossier>* IndexOrigine; // the examples alone, unique
};

class TXiActeurDossier : public TXiActeurDossier_Base {
    TLX_CLASS(TXiActeurDossier, TXiActeurDossier_Base)
public:
    TypeModeIndexation FiltreIndex(const TypeActeurDossier& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
};
