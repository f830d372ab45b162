#include "exchange/timetable/ImportEleve.h"

#include "declarations/classes/ServicesGroupes.h"
#include "declarations/pupils/ServiceEleve.h"
#include "engine/client/AppelsServices.h"
#include "exchange/framework/VuesImportExport.h"
#include "exchange/timetable/ChampImport3Etats.h"
#include "exchange/timetable/ChampImportStructuresTlx.h"
#include "exchange/timetable/RapportDetaille.h"
#include "exchange/timetable/UtilitaireImport.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/pattern/TablePattern.h"
#include "tables/people/TableBrv_Eleve.h"

TLX_CLASS_IMPL(TImportEleve)

std::vector<TypeViewImportExportChamp> TImportEleve::Colonnes() {
    return {{u"NUMERO", u"N° d'élève", 10},
            {u"NOM", u"Nom", 25},
            {u"PRENOM", u"Prénom", 25},
            {u"CIVILITE", u"Civilité", 20},
            {u"DATEDENAIS", u"Né(e) le", 10},
            {u"SEXE", u"Sexe", 4},
            {u"NUMERONATI", u"Numéro national", 16},
            {u"REDOUBLANT", u"Redoublant", 1},
            {u"Cotisation", u"Cotisation", 5},
            {u"Classe", u"Classe", 30}};
}

void TImportEleve::DeclarerChamps() {
    TImportTlx::DeclarerChamps();
    AjouterChamp(FNom = new TChampImportString(u"NOM", true, 25));
    AjouterChamp(FPrenom = new TChampImportString(u"PRENOM", true, 25));
    AjouterChamp(FCivil = new TChampImportString(u"CIVILITE", false, 20));
    AjouterChamp(FDateNaiss = new TChampImportDate(u"DATEDENAIS", false));
    AjouterChamp(FSexe = new TChampImportSexe(u"SEXE", false));
    AjouterChamp(FNumNation = new TChampImportString(u"NUMERONATI", false, 16));
    AjouterChamp(FRedoublant = new TChampImportBoolean(u"REDOUBLANT", false));
    // A mapped column left empty says "not repeating".
    FRedoublant->FListeValeurs.emplace_back(u"", false);
    AjouterChamp(FCotise = new TChampImport3Etats(u"Cotisation", false));
    AjouterChamp(FClasseEnCours = new TChampImportStructuresTlx(u"Classe", false));
}

void TImportEleve::InitialiserImport(TCorrespondanceImport* ACorresp) {
    TImportTlx::InitialiserImport(ACorresp);
    if (!FEnSimulation && FRapportDetaille)
        FRapportDetaille->DefinirEntitePrincipale(import_eleve_messages::RS_EntiteEleve, u"Eleve");
}

uint32_t TImportEleve::ChercherParIdentite(const String& ANom, const String& APrenom, TDateTime ADateNaissance) {
    TXiEleve* eleves = TableBaseCourante<TXiEleve>();
    if (!eleves) return 0;
    const bool avecDate = ADateNaissance.Valeur > 0;
    // A pupil meeting any of the criteria; two or more: none.
    using Critere = bool (*)(const TypeEleve&, const String&, const String&, TDateTime);
    const Critere criteres[] = {
        [](const TypeEleve& E, const String& N, const String& P, TDateTime D) {
            return AnsiSameText(E.Nom, N) && AnsiSameText(E.Prenom, P) && E.InfoNaissance.Date.Valeur == D.Valeur;
        },
        [](const TypeEleve& E, const String& N, const String& P, TDateTime) {
            return AnsiSameText(E.Nom, N) && AnsiSameText(E.Prenom, P) && E.InfoNaissance.Date.Valeur <= 0;
        },
        [](const TypeEleve& E, const String& N, const String&, TDateTime D) {
            return AnsiSameText(E.Nom, N) && E.Prenom.empty() && E.InfoNaissance.Date.Valeur == D.Valeur;
        },
        [](const TypeEleve& E, const String& N, const String& P, TDateTime) {
            return AnsiSameText(E.Nom, N) && AnsiSameText(E.Prenom, P);
        },
    };
    const size_t nombre = avecDate ? 3 : 4;
    uint32_t trouve = 0;
    for (uint32_t numero : *eleves) {
        const TypeEleve& eleve = eleves->GetArticle(numero, 2)->Contenu();
        for (size_t c = 0; c < nombre; ++c)
            if (criteres[c](eleve, ANom, APrenom, ADateNaissance)) {
                if (trouve) return 0;
                trouve = numero;
                break;
            }
    }
    return trouve;
}

uint32_t TImportEleve::TrouverOuCreerEleve(bool& ACree) {
    ACree = false;
    const String nom = Trim(FNom->FVal);
    const String prenom = Trim(FPrenom->FVal);
    if (nom.empty()) return 0;
    if (const uint32_t numero = ChercherParIdentite(nom, prenom, FDateNaiss->FVal)) return numero;
    const uint32_t numero = CreerParService(&IServiceEleve::Creer, nom, prenom, FDateNaiss->FVal);
    ACree = numero != 0;
    return numero;
}

bool TImportEleve::MettreAJourEleve(TCorrespondanceImport* ACorresp, uint32_t ANumeroEleve, bool ACree) {
    namespace m = import_eleve_messages;
    TXiEleve* eleves = TableBaseCourante<TXiEleve>();
    TypeEleve eleve{};
    if (!eleves || !eleves->TryLireArticle(ANumeroEleve, eleve)) {
        if (FRapportDetaille) AjouterErreurLigne(m::RS_EchecCreationEleve);
        return false;
    }
    std::vector<TChampImport*> modifies;
    auto modifie = [&](TChampImport* AChamp) { modifies.push_back(AChamp); };

    // Fill: what the pupil still lacks.
    if (FPrenom->ValeurEstRenseignee() && eleve.Prenom.empty() && Trim(FPrenom->FVal) != eleve.Prenom) {
        eleve.Prenom = Trim(FPrenom->FVal);
        modifie(FPrenom);
    }
    if (ACorresp->EstAssocie(FDateNaiss) && FDateNaiss->ValeurEstRenseignee() && eleve.InfoNaissance.Date.Valeur <= 0) {
        eleve.InfoNaissance.Date = FDateNaiss->FVal;
        modifie(FDateNaiss);
    }
    if (ACorresp->EstAssocie(FSexe) && FSexe->FVal && !eleve.InfoNaissance.Sexe) {
        eleve.InfoNaissance.Sexe = true;
        modifie(FSexe);
    }
    // Replace: a civility found or created by its name.
    if (!Trim(FCivil->FVal).empty()) {
        bool cree = false;
        const uint32_t civilite = TUtilitaireImport::Instance().ChercherOuCreerCivilite(Trim(FCivil->FVal), cree);
        if (civilite && civilite != eleve.NumeroCivilite) {
            eleve.NumeroCivilite = civilite;
            modifie(FCivil);
        }
    }
    // A national number unless another pupil holds it.
    const String numNation = Trim(FNumNation->FVal);
    if (ACorresp->EstAssocie(FNumNation) && !numNation.empty() && numNation != eleve.NumeroNational) {
        TypeEleve cle{};
        cle.NumeroNational = numNation;
        const uint32_t detenteur = eleves->IndexNumeroNational->Chercher(cle);
        if (detenteur && detenteur != ANumeroEleve) {
            if (FRapportDetaille) AjouterErreurChamp(FNumNation->Nom(), m::RS_NumeroNationalDejaAffecte);
        } else {
            eleve.NumeroNational = numNation;
            modifie(FNumNation);
        }
    }
    // Mapped, an empty cell reads as "no".
    if (ACorresp->EstAssocie(FRedoublant) && FRedoublant->FVal != eleve.ScolariteActive.Redoublant) {
        eleve.ScolariteActive.Redoublant = FRedoublant->FVal;
        modifie(FRedoublant);
    }
    if (ACorresp->EstAssocie(FCotise) && FCotise->FVal != eleve.CotisationMutuelle) {
        eleve.CotisationMutuelle = FCotise->FVal;
        modifie(FCotise);
    }

    const bool extraire = ACree && !eleve.EstExtrait;
    eleve.EstExtrait = eleve.EstExtrait || ACree;
    if (modifies.empty() && !extraire) return true;
    const bool ecrit = AppelerService(&IServiceEleve::ModifierSurModele, ANumeroEleve, eleve, false, true, false,
                                      true, false);
    if (FRapportDetaille)
        for (TChampImport* champ : modifies) {
            AJouterChampModifie(champ);
            if (!ecrit) AjouterErreurChamp(champ->Nom(), m::RS_EchecMiseAJour);
        }
    return true;
}

void TImportEleve::ImporterClasses(uint32_t ANumeroEleve) {
    namespace m = import_eleve_messages;
    for (const typeStructure& valeur : FClasseEnCours->FTableau) {
        if (valeur.FGenre != Classe || valeur.FClasse.empty()) continue;
        bool cree = false;
        const uint32_t classe = TUtilitaireImport::Instance().ChercherOuCreerClasse(valeur.FClasse, cree);
        if (!classe) continue;
        if (cree && FRapportDetaille)
            AjouterCreationEntite(m::RS_EntiteClasse, classe, {FClasseEnCours->Nom(), valeur.FClasse});
        TBaseXiBrv* base = BaseCouranteClient();
        if (base && base->RequetesEleve() && base->ParametresAnnee() &&
            base->RequetesEleve()->EleveDansLaClasse(ANumeroEleve, classe, base->ParametresAnnee()->PremiereDate(),
                                                     base->ParametresAnnee()->DerniereDate(), 1))
            continue;
        TIntervalDatetimeDynArray ajoutees;
        const bool reussi = AppelerService(&IServiceGestionRessourcesDeleve::AffecterLEleveALaClasseEntreLesDates,
                                           ANumeroEleve, classe, TDateTime(0), TDateTime(DateFinOuverte), false,
                                           false, false, ajoutees);
        if (!FRapportDetaille) continue;
        if (!reussi)
            AjouterErreurChamp(FClasseEnCours->Nom(), m::RS_EchecMiseEnRelation);
        else if (!ajoutees.empty())
            AJouterChampModifie(FClasseEnCours);
    }
}

bool TImportEleve::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                                const TypeHandlerImportExport& AHandlerErreur) {
    namespace m = import_eleve_messages;
    TImportTlx::ValiderTuple(ANumeroLigne, ACorresp, AHandlerErreur);
    if (FEnSimulation) return true;
    bool cree = false;
    const uint32_t numero = TrouverOuCreerEleve(cree);
    if (!numero) {
        if (FRapportDetaille) AjouterErreurLigne(m::RS_EchecCreationEleve);
        return false;
    }
    if (cree && FRapportDetaille) AjouterCreationEntite(m::RS_EntiteEleve, numero);
    if (!MettreAJourEleve(ACorresp, numero, cree)) return false;
    if (FClasseEnCours->ValeurEstRenseignee()) ImporterClasses(numero);
    if (!cree && FRapportDetaille && AuMoinsUnChampModifie()) AjouterModificationEntite(m::RS_EntiteEleve, numero);
    return true;
}
