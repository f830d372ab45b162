#include "queries/visu/RequetesVisuEntreprises.h"

#include "queries/visu/RequetesVisuPersonnes.h"
#include "tables/internships/TableBrv_Entreprise.h"
#include "tables/internships/TableBrv_MaitreDeStage.h"
#include "tables/references/TableBrv_Coordonnees.h"

TLX_CLASS_IMPL(TRequetesVisuEntreprise)
TLX_CLASS_IMPL(TRequetesVisuMaitreDeStage)
TLX_CLASS_IMPL(TRequetesVisuResponsableEntreprise)
TLX_CLASS_IMPL(TRequetesVisuSiegeSocial)

uint32_t TRequetesVisuEntreprise::NumeroCoordonneesEntreprise(uint32_t ANumero) const {
    TypeEntreprise entreprise{};
    return ANumero != 0 && FEntreprises->TryLireArticle(ANumero, entreprise) ? entreprise.NumeroCoordonnees
                                                                             : 0;
}

String TRequetesVisuEntreprise::ChampCoordonnees(uint32_t ANumero, String TypeCoordonnees::*AChamp) const {
    if (ANumero == 0 || !FEntreprises->Existe(ANumero)) return String();
    TypeCoordonnees coordonnees{};
    FEntreprises->LireCoordonneesEntreprise(ANumero, coordonnees);
    return coordonnees.*AChamp;
}

String TRequetesVisuEntreprise::Adresse1Entreprise(uint32_t ANumero) const {
    return ChampCoordonnees(ANumero, &TypeCoordonnees::Adresse1);
}

String TRequetesVisuEntreprise::Adresse2Entreprise(uint32_t ANumero) const {
    return ChampCoordonnees(ANumero, &TypeCoordonnees::Adresse2);
}

String TRequetesVisuEntreprise::Adresse3Entreprise(uint32_t ANumero) const {
    return ChampCoordonnees(ANumero, &TypeCoordonnees::Adresse3);
}

String TRequetesVisuEntreprise::Adresse4Entreprise(uint32_t ANumero) const {
    return ChampCoordonnees(ANumero, &TypeCoordonnees::Adresse4);
}

String TRequetesVisuEntreprise::CodePostalEntreprise(uint32_t ANumero) const {
    return ChampCoordonnees(ANumero, &TypeCoordonnees::CodePostal);
}

String TRequetesVisuEntreprise::VilleEntreprise(uint32_t ANumero) const {
    return FCoordonnees->NomVilleAdresse(NumeroCoordonneesEntreprise(ANumero));
}

String TRequetesVisuEntreprise::PaysEntreprise(uint32_t ANumero) const {
    return FCoordonnees->NomPaysAdresse(NumeroCoordonneesEntreprise(ANumero));
}

bool TRequetesVisuResponsableEntreprise::LireIndividu(uint32_t ANumero, TypeIndividuVisu& AIndividu) const {
    TypeEntreprise entreprise{};
    if (ANumero == 0 || !FEntreprises->TryLireArticle(ANumero, entreprise)) return false;
    AIndividu = {};
    AIndividu.NumeroCoordonnees = entreprise.NumeroCoordonnees;
    for (uint32_t numero : FMaitres->MaitresDeStageDeLEntreprise(ANumero)) {
        TypeMaitreDeStage maitre{};
        if (!FMaitres->TryLireArticle(numero, maitre) || !maitre.EstResponsableEntreprise) continue;
        AIndividu.Nom = maitre.Nom;
        AIndividu.Prenom = maitre.Prenoms;
        AIndividu.NumeroCivilite = maitre.NumeroCivilite;
        break;
    }
    return true;
}

bool TRequetesVisuMaitreDeStage::LireIndividu(uint32_t ANumero, TypeIndividuVisu& AIndividu) const {
    TypeMaitreDeStage maitre{};
    if (ANumero == 0 || !FMaitres->TryLireArticle(ANumero, maitre)) return false;
    AIndividu = {maitre.Nom, maitre.Prenoms, maitre.NumeroCivilite,
                 FEntreprises->NumeroCoordonneesEntreprise(maitre.NumeroEntreprise)};
    return true;
}
