#include "exchange/timetable/ImportCours.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/calendar/ServicesCalendrier.h"
#include "engine/client/ServicesClient.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/grid/PoidsCours.h"
#include "engine/meetings/UtilitaireExtraction.h"
#include "exchange/framework/ChampsListes.h"
#include "exchange/framework/TexteDelimite.h"
#include "exchange/framework/VuesImportExport.h"
#include "exchange/timetable/ChampImportAlternanceTlx.h"
#include "exchange/timetable/ChampImportDureeTlx.h"
#include "exchange/timetable/ChampImportHeureCoursTlx.h"
#include "exchange/timetable/ChampImportJourOuvresTlx.h"
#include "exchange/timetable/ChampImportPonderationTlx.h"
#include "exchange/timetable/ChampImportSitesTlx.h"
#include "exchange/timetable/ChampImportStructuresTlx.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "exchange/timetable/RapportDetaille.h"
#include "exchange/timetable/UtilitaireImport.h"
#include "foundation/rtl/Format.h"
#include "foundation/text/Comparaisons.h"
#include "queries/cours/RequetesCours.h"
#include "queries/partitions/RequetesPartieDeClasse.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <algorithm>

TLX_CLASS_IMPL(TImportCours)

std::vector<TypeViewImportExportChamp> TImportCours::Colonnes() {
    return {{u"NUMERO", u"N° cours", 10},       {u"DUREE", u"Durée", 8},
            {u"PERIODE", u"Fréquence", 30},     {u"MAT_CODE", u"Code", 16},
            {u"MAT_NOM", u"Libellé", 30},       {u"PROF_NOM", u"Nom", 255},
            {u"PROF_PRENOM", u"Prénom", 255},   {u"CLASSE", u"Classe", 255},
            {u"SALLE", u"Salles", 255},         {u"Alternance", u"Alternance", 30},
            {u"Modalite", u"Modalité", 30},     {u"CoEns", u"Co-enseignement", 30},
            {u"POND", u"Pondération", 8},       {u"JOUR", u"Jour", 30},
            {u"HRDEBUT", u"Heure début", 8},    {u"SITE", u"Site", 30},
            {u"EFFECTIF", u"Effectif", 8}};
}

void TImportCours::DeclarerChamps() {
    TImportTlx::DeclarerChamps();
    TParametresGrille* grille = FXiBase ? FXiBase->ParametresGrille() : nullptr;
    TParametresAnnee* annee = FXiBase ? FXiBase->ParametresAnnee() : nullptr;

    AjouterChamp(FMatiereNom = new TChampImportString(u"MAT_NOM", true, 30));
    AjouterChamp(FMatiereCode = new TChampImportString(u"MAT_CODE", false, 16));
    FProfNom = new TChampImportListe(u"PROF_NOM", true, 255);
    FProfPrenom = new TChampImportListe(u"PROF_PRENOM", false, 255);
    FDiplomeNom = new TChampImportStructuresTlx(u"CLASSE", false);
    FSalleNom = new TChampImportSalles(u"SALLE", false);
    auto* profs = new TChampImport(u"PROFS", false, {FProfNom, FProfPrenom});
    AjouterChamp(new TChampImport(u"RESSOURCE", false, {profs, FDiplomeNom, FSalleNom}));
    AjouterChamp(FSite = new TChampImportSitesTlx(u"SITE", false));

    AjouterChamp(FDuree = new TChampImportDureeTlx(u"DUREE", true, FXiBase));
    if (grille) {
        FDuree->FValMin = FDuree->FValDefaut = grille->DureePlace();
        FDuree->FValMax = grille->DureePlace() * double(grille->PlacesParJour());
    }
    AjouterChamp(FFrequence = new TChampImportEnumere(u"PERIODE", false, 30));
    for (TypeGenrePeriode g : {SemaineA, SemaineB, SemaineAB, SemaineQ})
        FFrequence->FListeValeurs.emplace_back(LibelleGenrePeriode(g), nullptr);
    FFrequence->FValDefaut = LibelleGenrePeriode(SemaineAB);
    FFrequence->FAccepterChaineVide = false; // an empty cell takes the weekly default
    AjouterChamp(FPonderation = new TChampImportPonderationTlx(u"POND", false, PonderationsEnSoixantiemes(FXiBase)));
    AjouterChamp(FAlternance = new TChampImportAlternanceTlx(u"Alternance", false, annee ? annee->NombreSemaines() : 0));
    AjouterChamp(FModalite = new TChampImportString(u"Modalite", false, 30));
    AjouterChamp(FCoEns = new TChampImportBoolean(u"CoEns", false));
    AjouterChamp(FJour = new TChampImportJourOuvresTlx(u"JOUR", false, FXiBase));
    AjouterChamp(FHeure = new TChampImportHeureCoursTlx(u"HRDEBUT", false, FXiBase));
}

void TImportCours::InitialiserImport(TCorrespondanceImport* ACorresp) {
    TImportTlx::InitialiserImport(ACorresp);
    FNombreIgnores = 0;
    if (!FEnSimulation && FRapportDetaille)
        FRapportDetaille->DefinirEntitePrincipale(import_cours_messages::RS_EntiteCours, u"Cours");
}

void TImportCours::ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport*) {
    if (FXiBase) MaJPointeurRelationClasseMatiere(FXiBase, false);
    FinaliserRapportImportClasse();
}

bool TImportCours::Donne(TCorrespondanceImport* ACorresp, TChampImport* AChamp) const {
    return ACorresp->EstAssocie(AChamp) && AChamp->ValeurEstRenseignee();
}

void TImportCours::AjouterUne(TypeListe AListe, uint32_t ANumero) {
    std::vector<uint32_t>& liste = FListes[AListe];
    if (ANumero && std::find(liste.begin(), liste.end(), ANumero) == liste.end()) liste.push_back(ANumero);
}

TypeGenrePeriode TImportCours::Frequence() const {
    for (TypeGenrePeriode g : {SemaineA, SemaineB, SemaineAB, SemaineQ})
        if (ComparerSansCasseNiAccents(FFrequence->FVal, LibelleGenrePeriode(g)) == 0) return g;
    return SemaineAB;
}

void TImportCours::SignalerRefus(const TypeRefus& ARefus, TChampImport* AChamp) {
    if (ARefus.Empty() || !FRapportDetaille) return;
    const String texte = MessagesRefus(ARefus, u"\r\n");
    if (AChamp) AjouterErreurChamp(AChamp->Nom(), texte);
    else AjouterErreurLigne(texte);
}

bool TImportCours::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                                const TypeHandlerImportExport& AHandlerErreur) {
    TImportTlx::ValiderTuple(ANumeroLigne, ACorresp, AHandlerErreur);
    if (FEnSimulation) return true;
    const bool accepte = ValiderLigne(ACorresp);
    if (!accepte) ++FNombreIgnores;
    return accepte;
}

uint32_t TImportCours::ResoudreClasseOuPartie(int32_t APosition, TypeGenreRessource& AGenre) {
    namespace m = import_cours_messages;
    const String nomClasse = FDiplomeNom->GetClasse(APosition);
    const String nomPartition = FDiplomeNom->GetPartition(APosition);
    const String nomPartie = FDiplomeNom->GetPartie(APosition);
    AGenre = FDiplomeNom->GetGenre(APosition);
    auto erreur = [&](const char16_t* AMessage, const String& ANom) {
        if (FRapportDetaille) AjouterErreurChamp(FDiplomeNom->Nom(), Format(AMessage, {ANom}));
        return 0u;
    };
    bool cree = false;
    const uint32_t classe = ChercherOuCreerClasseAvecCalendrier(nomClasse, cree);
    if (!classe) return erreur(m::RS_CreationClasseImpossible, nomClasse);
    if (cree && FRapportDetaille)
        AjouterCreationEntite(m::RS_EntiteClasse, classe, {FDiplomeNom->Nom(), nomClasse});
    if (AGenre != PartieDivision) return classe;
    uint32_t partition = 0;
    const uint32_t partie =
        ChercherOuCreerPartieRapportee(classe, nomClasse, nomPartition, nomPartie, FDiplomeNom->Nom(), partition);
    if (!partition) return erreur(m::RS_CreationPartitionImpossible, nomPartition);
    if (!partie) return erreur(m::RS_CreationPartieImpossible, nomPartie);
    return partie;
}

void TImportCours::LireStructures() {
    namespace m = import_cours_messages;
    TXiRelationGroupeComposante* composantes = TableBaseCourante<TXiRelationGroupeComposante>();
    for (int32_t i = 0; i < int32_t(FDiplomeNom->FTableau.size()); ++i) {
        const String nomGroupe = FDiplomeNom->GetGroupe(i);
        if (nomGroupe.empty()) {
            TypeGenreRessource genre = Classe;
            const uint32_t numero = ResoudreClasseOuPartie(i, genre);
            AjouterUne(genre == PartieDivision ? lParties : lClasses, numero);
            continue;
        }
        bool cree = false;
        const uint32_t groupe = ChercherOuCreerGroupe(nomGroupe, cree);
        if (!groupe) {
            if (FRapportDetaille)
                AjouterErreurChamp(FDiplomeNom->Nom(), Format(m::RS_CreationGroupeImpossible, {nomGroupe}));
            continue;
        }
        if (cree && FRapportDetaille) AjouterCreationEntite(m::RS_EntiteGroupe, groupe, {FDiplomeNom->Nom(), nomGroupe});
        if (!FDiplomeNom->GetClasse(i).empty()) {
            TypeGenreRessource genre = Classe;
            if (const uint32_t composante = ResoudreClasseOuPartie(i, genre)) {
                bool lienCree = false;
                ChercherOuCreerComposanteGroupe(groupe, genre, composante, lienCree);
            }
        }
        // A group without members would leave the course with nobody in it.
        if (composantes && !composantes->EstSansComposante(groupe)) AjouterUne(lGroupes, groupe);
    }
}

void TImportCours::LireProfesseurs(TCorrespondanceImport* ACorresp) {
    namespace m = import_cours_messages;
    if (!Donne(ACorresp, FProfNom)) return;
    const bool avecPrenoms = Donne(ACorresp, FProfPrenom);
    if (avecPrenoms && FProfPrenom->GetNbValeurs() != FProfNom->GetNbValeurs()) {
        if (FRapportDetaille) {
            AjouterErreurChamp(FProfNom->Nom(), m::RS_NombrePrenomsDifferent);
            AjouterErreurChamp(FProfPrenom->Nom(), m::RS_NombrePrenomsDifferent);
        }
        return;
    }
    for (int32_t i = 0; i < FProfNom->GetNbValeurs(); ++i) {
        const String nom = FProfNom->GetValeur(i);
        const String prenom = avecPrenoms ? FProfPrenom->GetValeur(i) : String();
        if (nom.empty()) continue;
        bool cree = false;
        const uint32_t prof = ChercherOuCreerProfesseur(nom, prenom, cree);
        if (!prof) {
            if (FRapportDetaille) {
                const String texte = Format(m::RS_CreationProfesseurImpossible, {nom + u" " + prenom});
                AjouterErreurChamp(FProfNom->Nom(), texte);
                AjouterErreurChamp(FProfPrenom->Nom(), texte);
            }
            continue;
        }
        if (cree && FRapportDetaille)
            AjouterCreationEntite(m::RS_EntiteProfesseur, prof,
                                  {FProfNom->Nom(), nom, FProfPrenom->Nom(), prenom});
        AjouterUne(lProfesseurs, prof);
    }
}

void TImportCours::LireSalles(TCorrespondanceImport* ACorresp) {
    namespace m = import_cours_messages;
    if (!Donne(ACorresp, FSalleNom)) return;
    for (int32_t i = 0; i < FSalleNom->GetNbValeurs(); ++i) {
        const String nomGroupe = FSalleNom->GetGroupe(i);
        const String nomSalle = FSalleNom->GetSalle(i);
        if (nomSalle.empty()) continue;
        bool cree = false;
        const uint32_t salle = ChercherOuCreerSalle(nomSalle, cree);
        if (!salle) {
            if (FRapportDetaille)
                AjouterErreurChamp(FSalleNom->Nom(), Format(m::RS_CreationSalleImpossible, {nomSalle}));
            continue;
        }
        // "<B12> B12" names the room as its own group: the room alone, no group made of it.
        if (nomGroupe.empty() || ChercherSalle(nomGroupe) == salle) {
            if (cree && FRapportDetaille) AjouterCreationEntite(m::RS_EntiteSalle, salle, {FSalleNom->Nom(), nomSalle});
        } else {
            bool groupeCree = false;
            const uint32_t groupe = ChercherOuCreerSalleDouble(nomGroupe, groupeCree);
            if (!groupe) {
                if (FRapportDetaille)
                    AjouterErreurChamp(FSalleNom->Nom(), Format(m::RS_CreationGroupeSallesImpossible, {nomGroupe}));
            } else {
                if (groupeCree && FRapportDetaille)
                    AjouterCreationEntite(m::RS_EntiteSalle, groupe, {FSalleNom->Nom(), nomGroupe});
                bool lienCree = false;
                ChercherOuCreerRelationSalles(groupe, salle, 0, lienCree);
            }
            if (cree && FRapportDetaille)
                AjouterCreationEntite(m::RS_EntiteSalle, salle,
                                      {FSalleNom->Nom(), nomGroupe, FSalleNom->Nom(), nomSalle});
        }
        AjouterUne(lSalles, salle);
    }
}

void TImportCours::LireSallesDesSites(TCorrespondanceImport* ACorresp) {
    namespace m = import_cours_messages;
    if (!ACorresp->EstAssocie(FSite)) return;
    const bool sallesImportees = ACorresp->EstAssocie(FSalleNom);
    for (int32_t i = 0; i < int32_t(FSite->FTableau.size()) && !FSite->GetSalle(i).empty(); ++i) {
        // "Nord (B12 )" pasted with a no-break space inside the brackets still names B12.
        const String nomSalle = String(SansBlancsAuxBords(FSite->GetSalle(i)));
        if (nomSalle.empty()) continue;
        bool cree = false;
        const uint32_t site = ChercherOuCreerSite(FSite->GetSite(i), cree);
        uint32_t salle = 0;
        if (sallesImportees) {
            // Only a room of the line's own rooms takes the site.
            const uint32_t trouvee = ChercherSalle(nomSalle);
            const std::vector<uint32_t>& liste = FListes[lSalles];
            if (!trouvee || std::find(liste.begin(), liste.end(), trouvee) == liste.end()) continue;
            salle = trouvee;
        } else {
            salle = ChercherOuCreerSalle(nomSalle, cree);
            if (!salle) {
                if (FRapportDetaille)
                    AjouterErreurChamp(FSite->Nom(), Format(m::RS_CreationSalleImpossible, {nomSalle}));
                continue;
            }
            if (cree && FRapportDetaille) AjouterCreationEntite(m::RS_EntiteSalle, salle, {FSite->Nom(), nomSalle});
            AjouterUne(lSalles, salle);
        }
        if (site) AppelerService(&IServiceSalle::ModifierSite, salle, site);
    }
}

bool TImportCours::ValiderLigne(TCorrespondanceImport* ACorresp) {
    namespace m = import_cours_messages;
    namespace r = import_rapport_messages;
    for (auto& liste : FListes) liste.clear();
    const TypeDomaine domaine = CDomainePlein;
    TBaseXiBrv* base = BaseCouranteClient();
    if (!base) return false;

    // The subject.
    bool cree = false;
    const String matiereNom = FMatiereNom->FVal;
    const String matiereCode = ACorresp->EstAssocie(FMatiereCode) ? FMatiereCode->FVal : String();
    const uint32_t matiere = TUtilitaireImport::Instance().ChercherOuCreerMatiere(matiereNom, matiereCode, cree);
    if (!matiere) {
        if (FRapportDetaille) {
            AjouterErreurLigne(m::RS_EchecCreationMatiere);
            AjouterErreurLigne(m::RS_EchecCreationCours);
        }
        return false;
    }
    if (cree && FRapportDetaille)
        AjouterCreationEntite(m::RS_EntiteMatiere, matiere,
                              {FMatiereNom->Nom(), matiereNom, FMatiereCode->Nom(), matiereCode});

    if (Donne(ACorresp, FDiplomeNom)) LireStructures();

    // Members of variable membership and fixed members cannot share a course.
    if (TRequetesGAEV* gaev = base->RequetesGAEV()) {
        bool avec = false, sans = false;
        for (TypeListe l : {lGroupes, lParties})
            for (uint32_t n : FListes[l]) (gaev->EstGAEV(GenresListes[l], n) ? avec : sans) = true;
        if (avec && sans) {
            if (FRapportDetaille) AjouterErreurLigne(m::RS_AccompagnementMelange);
            return false;
        }
    }

    LireProfesseurs(ACorresp);
    LireSalles(ACorresp);
    LireSallesDesSites(ACorresp);

    // The leading genre: groups never lead a course.
    int32_t tete = -1;
    for (TypeListe l : {lProfesseurs, lClasses, lParties, lSalles})
        if (!FListes[l].empty()) {
            tete = l;
            break;
        }
    if (tete < 0) {
        if (FRapportDetaille) AjouterErreurLigne(m::RS_RessourcesVides);
        return false;
    }

    const TypeGenrePeriode frequence = Frequence();
    uint32_t calendrier = 0;
    if (base->XiCalendrier() && base->XiCalendrier()->NombreArticles() > 0) {
        std::vector<uint32_t> calendriers;
        base->XiCalendrier()->TousLesNumeros(calendriers);
        calendrier = calendriers.front();
    }
    TParametresGrille* grille = base->ParametresGrille();
    // Whole places with the durations' tolerance: 7 places of 30 minutes divided back by 30
    // minutes is a hair under 7 in binary, which a plain truncation made 6.
    const uint32_t places =
        grille && grille->DureePlace().FValeur > 0 ? grille->NombrePlacesDansDuree(FDuree->FVal) : 1;
    uint32_t cours = 0;
    ComPtr<IServiceCours> service;
    try {
        service = ServiceBaseCourante<IServiceCours>();
        cours = service->CreerCoursSimple(frequence, domaine.FSemaines, places, matiere, FListes[tete],
                                          GenresListes[tete], calendrier, false, 0);
    } catch (...) {
        cours = 0;
    }
    if (!cours) {
        if (FRapportDetaille) AjouterErreurLigne(m::RS_EchecCreationCours);
        return false;
    }
    RendreCourant<TXiCours>(cours);
    if (TXiCours* table = base->XiCours()) {
        TypeCours article{};
        if (table->TryLireArticle(cours, article) && !article.DansDomaine) {
            article.DansDomaine = true;
            table->ModifierArticleSansControle(cours, article);
        }
    }
    ExtraireCours(cours, true, true);
    if (FRapportDetaille) AjouterCreationEntite(m::RS_EntiteCours, cours);
    FListes[tete].clear();

    // A service call whose refusals (or failure) go on the column.
    auto appeler = [&](TChampImport* AChamp, auto AAppel) {
        try {
            SignalerRefus(AAppel(), AChamp);
        } catch (...) {
            if (FRapportDetaille) AjouterErreurChamp(AChamp->Nom(), r::RS_EchecMiseAJour);
        }
    };
    const std::vector<uint32_t> ceCours{cours};
    if (Donne(ACorresp, FAlternance)) {
        bool alternanceCree = false;
        const uint32_t alternance =
            ChercherOuCreerAlternance(FAlternance->FCodeAlternance, uint32_t(FAlternance->FNumerateur), alternanceCree);
        if (!alternance) {
            if (FRapportDetaille) AjouterErreurChamp(FAlternance->Nom(), r::RS_EchecCreation);
        } else {
            appeler(FAlternance, [&] { return service->ModifierAlternanceCours(cours, domaine.FSemaines, alternance); });
        }
    }
    if (Donne(ACorresp, FModalite)) {
        bool modaliteCree = false;
        const uint32_t modalite = ChercherOuCreerModalite(Trim(FModalite->FVal), modaliteCree);
        if (!modalite) {
            if (FRapportDetaille) AjouterErreurChamp(FModalite->Nom(), r::RS_EchecCreation);
        } else {
            appeler(FModalite, [&] {
                return EnsembleRefusDeRefusMultiple(service->ModifierModalite(ceCours, domaine.FSemaines, modalite));
            });
        }
    }
    if (ACorresp->EstAssocie(FCoEns) && FCoEns->FVal)
        appeler(FCoEns, [&] { return service->ModifierCoEnseignementCours(cours, domaine.FSemaines, true); });
    if (Donne(ACorresp, FPonderation)) {
        bool ponderationCree = false;
        const uint32_t ponderation =
            ChercherOuCreerPonderation(FPonderation->FNumerateur, FPonderation->FDenominateur, ponderationCree);
        if (!ponderation) {
            if (FRapportDetaille) AjouterErreurChamp(FPonderation->Nom(), r::RS_EchecCreation);
        } else {
            appeler(FPonderation, [&] { return service->ModifierPonderationCours(cours, domaine.FSemaines, ponderation); });
        }
    }

    // The other resources, genre by genre.
    for (int32_t l = 0; l < lNombre; ++l) {
        if (FListes[l].empty()) continue;
        try {
            SignalerRefus(EnsembleRefusDeRefusMultiple(service->ModifierRessources(
                              ceCours, GenresListes[l], {}, TCardinalDynArray(FListes[l].begin(), FListes[l].end()),
                              domaine.FSemaines, {})),
                          nullptr);
        } catch (...) {
            if (FRapportDetaille) AjouterErreurLigne(r::RS_EchecMiseAJour);
        }
    }

    // Co-teaching the new resources no longer allow is switched off.
    if (ACorresp->EstAssocie(FCoEns) && FCoEns->FVal && base->RequetesCours() &&
        !base->RequetesCours()->CoEnseignementPossible(cours, domaine)) {
        try {
            service->ModifierCoEnseignementCours(cours, domaine.FSemaines, false);
        } catch (...) {
        }
    }

    // The first placement, by the engine through the course service.
    if (ACorresp->EstAssocie(FJour) && ACorresp->EstAssocie(FHeure) &&
        FJour->FPlacesDebutJour != TChampImportJourOuvresTlx::PlaceNonPlacee &&
        FHeure->FPlaceDansJour != TChampImportJourOuvresTlx::PlaceNonPlacee) {
        TypeResultatPlacement resultat;
        try {
            service->Placer(cours, FJour->FPlacesDebutJour + FHeure->FPlaceDansJour, frequence, places, domaine, {},
                            resultat);
            if (resultat.EstUnRefus()) {
                if (!resultat.Refus.Empty()) SignalerRefus(resultat.Refus, FJour);
                else if (FRapportDetaille) AjouterErreurChamp(FJour->Nom(), r::RS_EchecMiseAJour);
            }
        } catch (...) {
            if (FRapportDetaille) AjouterErreurChamp(FJour->Nom(), r::RS_EchecMiseAJour);
        }
    }

    // The course's own site.
    if (ACorresp->EstAssocie(FSite) && !FSite->FTableau.empty() && FSite->GetSalle(0).empty() &&
        !FSite->GetSite(0).empty()) {
        bool siteCree = false;
        const uint32_t site = ChercherOuCreerSite(FSite->GetSite(0), siteCree);
        if (!site) {
            if (FRapportDetaille) AjouterErreurChamp(FSite->Nom(), r::RS_EchecCreation);
        } else {
            appeler(FSite, [&] {
                return EnsembleRefusDeRefusMultiple(service->ModifierSite(ceCours, domaine.FSemaines, site));
            });
        }
    }
    return true;
}
