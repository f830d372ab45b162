#include "data/valuetypes/OutilRemplacement.h"

TypeRecModelesRCRTmp::TypeRecModelesRCRTmp(const TypeModelesRCRTmp& AModeles)
    : ModelesProfesseur(AModeles[Professeur]), ModelesGroupe(AModeles[Groupe]), ModelesClasse(AModeles[Classe]),
      ModelesPartieDivision(AModeles[PartieDivision]), ModelesSalle(AModeles[Salle]) {}

TypeRecModelesRCRTmp::operator TypeModelesRCRTmp() const {
    TypeModelesRCRTmp modeles;
    modeles[Professeur] = ModelesProfesseur;
    modeles[Groupe] = ModelesGroupe;
    modeles[Classe] = ModelesClasse;
    modeles[PartieDivision] = ModelesPartieDivision;
    modeles[Salle] = ModelesSalle;
    return modeles;
}

TypeModelePrecisionsDroitsTmp& TypeRecModelePrecisionsDroitsTmp::Du(TypeGenrePrecisionDroitPour AGenre) {
    switch (AGenre) {
    case GPDP_GroupeUtilisateur:
        return ModelesGroupeUtilisateur;
    case GPDP_Utilisateur:
        return ModelesUtilisateur;
    case GPDP_ProfilProfesseur:
        return ModelesProfilProfesseur;
    case GPDP_Professeur:
        break;
    }
    return ModelesProfesseur;
}

TypeRecModelePrecisionsDroitsTmp::TypeRecModelePrecisionsDroitsTmp(const TypeModelePrecisionsDroitsTmp& APrecisions) {
    for (const TypeModelePrecisionDroitTmp& p : APrecisions) Du(p.GenrePour).push_back(p);
}

TypeRecModelePrecisionsDroitsTmp::operator TypeModelePrecisionsDroitsTmp() const {
    TypeModelePrecisionsDroitsTmp plat;
    for (const auto* tableau : {&ModelesGroupeUtilisateur, &ModelesUtilisateur, &ModelesProfilProfesseur,
                                &ModelesProfesseur})
        plat.insert(plat.end(), tableau->begin(), tableau->end());
    return plat;
}
