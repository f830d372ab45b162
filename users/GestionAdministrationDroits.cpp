#include "users/GestionAdministrationDroits.h"

void TGestionAdministrationDroits::Init(TypeGenreAutorisation AAutorisation, const String& ANomGroupeSelectionne,
                                        bool ADroitsProfesseur) {
    if (FInitialise && AAutorisation == FAutorisation && ANomGroupeSelectionne == FNomGroupeSelectionne &&
        ADroitsProfesseur == FDroitsProfesseur)
        return;
    FInitialise = true;
    FAutorisation = AAutorisation;
    FNomGroupeSelectionne = ANomGroupeSelectionne;
    FDroitsProfesseur = ADroitsProfesseur;
    FListeCategories.Clear();
    if (ANomGroupeSelectionne.empty()) return;
    switch (AAutorisation) {
    case GA_Admin: TListeCategoriesGroupeAdmin().GetListe(FListeCategories); break;
    case GA_Modif:
        if (ADroitsProfesseur)
            TListeCategoriesGroupeModifDeProf().GetListe(FListeCategories);
        else
            TListeCategoriesGroupeModif().GetListe(FListeCategories);
        break;
    case GA_Consult:
        if (ADroitsProfesseur)
            TListeCategoriesGroupeConsultDeProf().GetListe(FListeCategories);
        else
            TListeCategoriesGroupeConsult().GetListe(FListeCategories);
        break;
    default: break;
    }
}

bool TGestionAdministrationDroits::GroupeEstDejaEnCours(TypeGenreAutorisation AAutorisation,
                                                        const String& ANomGroupe) const {
    return FInitialise && AAutorisation == FAutorisation && ANomGroupe == FNomGroupeSelectionne;
}

String TGestionAdministrationDroits::LibelleCategorie(TypeCategoriesAutorisations ACategorie) {
    return TListeCategorieAutorisation::GetLibelle(ACategorie);
}

void TGestionAdministrationDroits::InitialiserLesDroits(TypeCategoriesAutorisations ACategorieSelectionne,
                                                        const TypeDroitsFonctionnelsTlx& AValDefautDroits,
                                                        const TypeDroitsFonctionnelsTlx& ADroitsTlx,
                                                        String& ALibelleCategorie, bool& AAvecGestionGlobale,
                                                        bool& AValGestionGlobale) {
    FCategorieSelectionne = ACategorieSelectionne;
    ALibelleCategorie.clear();
    AAvecGestionGlobale = false;
    AValGestionGlobale = false;
    FCategorie = CreerCategorieDroitsFonctionnels(ACategorieSelectionne, FNomGroupeSelectionne, AValDefautDroits);
    if (!FCategorie) return;
    FCategorie->Init(ADroitsTlx);
    FCategorie->ActualiserDroitDeLaCategorie(ADroitsTlx);
    ALibelleCategorie = FCategorie->GetLibelleCategorie();
    AAvecGestionGlobale = FCategorie->AvecGestionGlobale(AValGestionGlobale);
}

bool TGestionAdministrationDroits::MettreAJourDroitsFonctionnels(const String& ANomDroit,
                                                                 const TypeValeurDroit& AValeur,
                                                                 TypeDroitsFonctionnelsTlx& ADroitsTlx) {
    if (!FCategorie) return false;
    if (ANomDroit.empty()) return FCategorie->MettreAJourDroitGlobal(AValeur, ADroitsTlx);
    return FCategorie->MettreAJourDroit(ANomDroit, AValeur, ADroitsTlx);
}

bool TGestionAdministrationDroits::GetValeurDroit(const String& ANomDroit, TypeValeurDroit& AValeur) const {
    AValeur = false;
    return FCategorie && FCategorie->GetValeurDroit(ANomDroit, AValeur);
}

bool TGestionAdministrationDroits::SurChangementDroit(IPiloteDroitsGroupe& APilote, const String& ANomDroit,
                                                      const TypeValeurDroit& AValeur,
                                                      TypeDroitsFonctionnelsTlx& ADroitsTlx) {
    const TypeGenreAutorisation niveau = APilote.GetAutorisations();
    auto relire = [&] {
        ADroitsTlx.DepuisFormatMemoire(niveau, APilote.GetDroitsTlx());
        if (FCategorie) FCategorie->ActualiserDroitDeLaCategorie(ADroitsTlx);
    };
    const TypeDroitsFonctionnelsTlx avant = ADroitsTlx;
    if (APilote.EstEnLectureSeule() || !MettreAJourDroitsFonctionnels(ANomDroit, AValeur, ADroitsTlx)) {
        relire();
        return false;
    }
    if (ADroitsTlx.EstEgalA(avant)) return true;
    TBytes octets;
    ADroitsTlx.VersFormatMemoire(niveau, octets);
    const bool accepte = APilote.AppliquerDroitsTlx(octets);
    relire();
    return accepte;
}
