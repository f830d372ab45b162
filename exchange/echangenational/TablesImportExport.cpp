#include "exchange/echangenational/TablesImportExport.h"

#include "exchange/echangenational/ArticlesIndividusSTS.h"
#include "exchange/echangenational/ArticlesServicesSTS.h"
#include "exchange/echangenational/ArticlesStructureSTS.h"
#include "exchange/echangenational/ImportExportSTS.h"
#include "exchange/echangenational/base/OperationsBaseSTS.h"
#include "exchange/importdb/TablesTransitoires.h"
#include "foundation/rtl/Format.h"

#include <algorithm>

namespace echange_national {

TLX_CLASS_IMPL(TTableImportExport)
TLX_CLASS_IMPL(TTableImportExportUAJ)
TLX_CLASS_IMPL(TTableImportExportAcademie)
TLX_CLASS_IMPL(TTableImportExportAnneeScolaire)
TLX_CLASS_IMPL(TTableImportExportCivilite)
TLX_CLASS_IMPL(TTableImportExportTypeAHE)
TLX_CLASS_IMPL(TTableImportExportMatiere)
TLX_CLASS_IMPL(TTableImportExportMEFStat4)
TLX_CLASS_IMPL(TTableImportExportMEF)
TLX_CLASS_IMPL(TTableImportExportFonction)
TLX_CLASS_IMPL(TTableImportExportGrade)
TLX_CLASS_IMPL(TTableImportExportProgramme)
TLX_CLASS_IMPL(TTableImportExportTauxPonderation)
TLX_CLASS_IMPL(TTableImportExportAlternances)
TLX_CLASS_IMPL(TTableImportExportModCours)
TLX_CLASS_IMPL(TTableImportExportContrat)
TLX_CLASS_IMPL(TTableImportExportSallesCours)
TLX_CLASS_IMPL(TTableImportExportIndividu)
TLX_CLASS_IMPL(TTableImportExportDivision)
TLX_CLASS_IMPL(TTableImportExportGroupe)
TLX_CLASS_IMPL(TTableImportExportService)
TLX_CLASS_IMPL(TTableImportExportProfesseurPrincipal)
TLX_CLASS_IMPL(TTableImportExportDisciplineProfesseur)
TLX_CLASS_IMPL(TTableImportExportEnseignant)
TLX_CLASS_IMPL(TTableImportExportMEFAppartenance)
TLX_CLASS_IMPL(TTableImportExportDivisionAppartenance)
TLX_CLASS_IMPL(TTableImportExportARE)
TLX_CLASS_IMPL(TTableImportExportINDEMNITE)
TLX_CLASS_IMPL(TTableImportExportHoraires)
TLX_CLASS_IMPL(TTableImportExportSemaines)
TLX_CLASS_IMPL(TTableImportExportCours)

const std::vector<TTypeTableSTS>& TablesDuSchema() {
    static const std::vector<TTypeTableSTS> kTables = {
        {AR_UAJ, true, true, &TTableImportExportUAJ::ClassInfo, &TArticleUAJ::ClassInfo},
        {AR_ACADEMIE, false, true, &TTableImportExportAcademie::ClassInfo, &TArticleAcademie::ClassInfo},
        {AR_ANNEE_SCOLAIRE, true, true, &TTableImportExportAnneeScolaire::ClassInfo, &TArticleAnneeScolaire::ClassInfo},
        {AR_CIVILITE, false, true, &TTableImportExportCivilite::ClassInfo, &TArticleCivilite::ClassInfo},
        {AR_TYPE_AHE, true, true, &TTableImportExportTypeAHE::ClassInfo, &TArticleTypeAHE::ClassInfo},
        {AR_MATIERE, true, true, &TTableImportExportMatiere::ClassInfo, &TArticleMatiere::ClassInfo},
        {AR_MEFSTAT4, true, true, &TTableImportExportMEFStat4::ClassInfo, &TArticleMEFSTAT4::ClassInfo},
        {AR_MEF, false, true, &TTableImportExportMEF::ClassInfo, &TArticleMEF::ClassInfo},
        {AR_FONCTION, true, true, &TTableImportExportFonction::ClassInfo, &TArticleFonction::ClassInfo},
        {AR_GRADE, false, true, &TTableImportExportGrade::ClassInfo, &TArticleGrade::ClassInfo},
        {AR_PROGRAMME, false, true, &TTableImportExportProgramme::ClassInfo, &TArticleProgramme::ClassInfo},
        {AR_TAUX_POND, true, true, &TTableImportExportTauxPonderation::ClassInfo,
         &TArticleTauxPonderation::ClassInfo},
        {AR_ALTERNANCE, true, false, &TTableImportExportAlternances::ClassInfo, &TArticleAlternance::ClassInfo},
        {AR_MOD_COURS, true, true, &TTableImportExportModCours::ClassInfo, &TArticleModCours::ClassInfo},
        {AR_CONTRAT, true, true, &TTableImportExportContrat::ClassInfo, &TArticleContrat::ClassInfo},
        {AR_SALLECOURS, true, false, &TTableImportExportSallesCours::ClassInfo, &TArticleSalleCours::ClassInfo},
        {AR_INDIVIDU, true, true, &TTableImportExportIndividu::ClassInfo, &TArticleIndividu::ClassInfo},
        {AR_DIVISION, true, true, &TTableImportExportDivision::ClassInfo, &TArticleDivision::ClassInfo},
        {AR_GROUPE, true, true, &TTableImportExportGroupe::ClassInfo, &TArticleGroupe::ClassInfo},
        {AR_SERVICE, true, true, &TTableImportExportService::ClassInfo, &TArticleService::ClassInfo},
        {AR_PROF_PRINC, false, true, &TTableImportExportProfesseurPrincipal::ClassInfo,
         &TArticleProfesseurPrincipal::ClassInfo},
        {AR_PROF_DISC, false, true, &TTableImportExportDisciplineProfesseur::ClassInfo,
         &TArticleDisciplineProfesseur::ClassInfo},
        {AR_ENSEIGNANT, true, true, &TTableImportExportEnseignant::ClassInfo, &TArticleEnseignant::ClassInfo},
        {AR_MEF_APPARTENANCE, false, true, &TTableImportExportMEFAppartenance::ClassInfo,
         &TArticleMEFAppartenance::ClassInfo},
        {AR_DIVISION_APPARTENANCE, true, true, &TTableImportExportDivisionAppartenance::ClassInfo,
         &TArticleDivisionAppartenance::ClassInfo},
        {AR_ARE, true, false, &TTableImportExportARE::ClassInfo, &TArticleARE::ClassInfo},
        {AR_INDEMNITE, true, false, &TTableImportExportINDEMNITE::ClassInfo, &TArticleIndemnite::ClassInfo},
        {AR_HORAIRE, true, false, &TTableImportExportHoraires::ClassInfo, &TArticleHoraire::ClassInfo},
        {AR_SEMAINE, true, false, &TTableImportExportSemaines::ClassInfo, &TArticleSemaine::ClassInfo},
        {AR_COURS, true, false, &TTableImportExportCours::ClassInfo, &TArticleCours::ClassInfo}};
    return kTables;
}

bool TTableImportExport::TrouverTranslation(uint32_t ACle, uint32_t& AValeur) const {
    const auto it = FTranslations.find(ACle);
    AValeur = it == FTranslations.end() ? 0 : it->second;
    return it != FTranslations.end();
}

TArticleImportExport* TTableImportExport::Enregistrement(uint32_t ANumero, TImportExport* AImportExport) {
    if (ANumero == 0 || ANumero >= NumeroArticleNul) return nullptr;
    auto* article = dynamic_cast<TArticleImportExport*>(GetArticle(int32_t(ANumero), 0));
    if (article) {
        article->FImportExport = AImportExport;
        article->FArticlePere = nullptr;
    }
    return article;
}

std::vector<uint32_t> TTableImportExport::Numeros() {
    std::vector<uint32_t> numeros;
    if (NumeroIndex0 == IndiceArticleNul) {
        for (int32_t indice : IndicesVivants()) numeros.push_back(uint32_t(indice) + 1);
        return numeros;
    }
    TListeArticles liste;
    ListeArticles(NumeroIndex0, liste);
    for (const TypeReferenceArticle& r : liste.FItems) numeros.push_back(uint32_t(r.IndiceArticle) + 1);
    return numeros;
}

void TTableImportExport::Transferer(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    FNombreArticlesBase =
        AvecTableDeLaBase() ? int32_t(base_sts::NombreArticlesBase(AImportExport->Base(), FTypeArticle)) : 0;
    const bool relecture = AImportExport->GetTypeTraitement() == TG_ImporterFichier_STS_Tlx;
    bool averti = false;
    for (const uint32_t numero : Numeros()) {
        TArticleImportExport* article = Enregistrement(numero, AImportExport);
        if (!article) continue;
        ComPtr<IErreurStatut> erreur;
        if (relecture) article->EtablirCorrespondance(erreur);
        else article->TransfererDansBase(erreur);
        if (!erreur) continue;
        const uint8_t statut = StatutSTS(erreur.get());
        AImportExport->AddTrace(erreur.get());
        if (statut & statut_sts::BitAvertissement) {
            if (!(statut & statut_sts::BitAffichage)) averti = true;
            continue;
        }
        if (statut & statut_sts::BitErreur) {
            AErreur = erreur;
            return;
        }
    }
    if (averti)
        AErreur = ErreurSTS(Format(messages_sts::RS_AvertissementsTransfert, ClassName()),
                            statut_sts::AvertissementAffiche);
}

bool TTableImportExport::ArticlesRattaches(TArticleImportExport*, std::vector<uint32_t>& ANumeros) {
    ANumeros.clear();
    return false;
}

TTableImportExport::~TTableImportExport() {
    for (const TRechercheParParent& r : FRecherchesParParent)
        if (r.Cle) r.Cle->Recycler();
}

std::vector<uint32_t> TTableImportExport::ParParent(const char16_t* ANomIndex, int32_t AChamp, uint32_t ANumero,
                                                    int32_t AChampBooleen, bool AValeurBooleen) {
    std::vector<uint32_t> numeros;
    if (NombreArticles() == 0) return numeros;
    auto recherche = std::find_if(FRecherchesParParent.begin(), FRecherchesParParent.end(), [&](const auto& r) {
        return r.NomIndex == ANomIndex && r.Champ == AChamp && r.ChampBooleen == AChampBooleen;
    });
    if (recherche == FRecherchesParParent.end()) {
        const int32_t index = GetNumeroIndexParNom(ANomIndex);
        TArticle_* cle =
            index == IndiceArticleNul ? nullptr : CreerArticleTransitoire(ClasseArticle(), nullptr, IndiceArticleNul);
        if (cle && !dynamic_cast<TArticleAvecChamp*>(cle)) {
            cle->Recycler();
            cle = nullptr;
        }
        FRecherchesParParent.push_back({ANomIndex, AChamp, AChampBooleen, index, cle});
        recherche = FRecherchesParParent.end() - 1;
    }
    const int32_t index = recherche->Index;
    auto* a = static_cast<TArticleAvecChamp*>(recherche->Cle);
    if (index == IndiceArticleNul || !a) return numeros;
    // Only these fields are ever set in this search article; the other key fields stay at their
    // lowest (a fresh record's null values): the search stops at the parent's first record.
    a->SetChampCardinal(AChamp, ANumero);
    if (AChampBooleen >= 0) a->SetChampBooleen(AChampBooleen, AValeurBooleen);
    TypeResultatRecherche resultat;
    int32_t position = Chercher(a, index, resultat);
    if (resultat == rrPasTrouve || position == IndiceArticleNul) return numeros;
    for (;; ++position) {
        const TypeIndiceArticle numero = NumeroALaPosition(position, index);
        if (numero == IndiceArticleNul) break;
        auto* article = static_cast<TArticleAvecChamp*>(GetArticle(numero, 0));
        if (!article || article->GetChampCardinal(AChamp) != ANumero) break;
        if (AChampBooleen >= 0 && article->GetChampBooleen(AChampBooleen) != AValeurBooleen) break;
        numeros.push_back(uint32_t(numero));
    }
    return numeros;
}

void TTableImportExportTypeAHE::AvantTransfert(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (AImportExport->GetTypeTraitement() == TG_EtablirCorrespondances)
        base_sts::EffacerOrigineAHE(AImportExport->Base());
}

void TTableImportExportTauxPonderation::AvantTransfert(TImportExport* AImportExport,
                                                       ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    base_sts::EffacerOrigineSTSPonderations(AImportExport->Base());
}

void TTableImportExportIndividu::MettreAJourProfesseurs(TImportExport* AImportExport,
                                                        ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    const int32_t index = GetNumeroIndexParNom(u"IndividuParId");
    TListeArticles liste;
    ListeArticles(index == IndiceArticleNul ? NumeroIndex0 : index, liste);
    for (const TypeReferenceArticle& r : liste.FItems)
        if (auto* individu = dynamic_cast<TArticleIndividu*>(Enregistrement(uint32_t(r.IndiceArticle) + 1, AImportExport)))
            individu->CorrespondanceEtCreation(FModeRecuperation);
}

bool TTableImportExportService::ArticlesRattaches(TArticleImportExport* AParent, std::vector<uint32_t>& ANumeros) {
    ANumeros.clear();
    if (!AParent) return false;
    const bool groupe = AParent->ClassType() == &TArticleGroupe::ClassInfo;
    ANumeros = ParParent(u"ServiceParEstGroupeEtNumeroStructureEtNumeroMatiereEtNumeroModCours", 2,
                         AParent->NumeroEnregistrement(), 3, groupe);
    return true;
}

void TTableImportExportService::GenererCoursDesServices(TImportExport* AImportExport,
                                                        ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    const int32_t index = GetNumeroIndexParNom(u"ServiceParEstGroupeEtNumeroStructureEtNumeroMatiereEtNumeroModCours");
    TListeArticles liste;
    ListeArticles(index, liste);
    std::vector<uint32_t> lot;
    const auto creerLot = [&](ComPtr<IErreurStatut>& AErreurLot) {
        AErreurLot = nullptr;
        if (lot.empty()) return;
        std::vector<base_sts::TDonneesService> services;
        String texte;
        for (const uint32_t n : lot) {
            texte += IntToStr(n) + u", ";
            services.push_back(static_cast<TArticleService*>(Enregistrement(n, AImportExport))->Donnees());
        }
        uint32_t serviceGEP = 0;
        TrouverTranslation(lot.front(), serviceGEP);
        if (!base_sts::CreerCoursCoEnseignement(AImportExport->Base(), services, serviceGEP))
            AErreurLot = ErreurSTS(
                Format(u"Erreur lors de la création de cours de co-enseignement pour les services STSWEB %s", texte),
                statut_sts::Erreur);
        lot.clear();
    };
    // The services in the index's order, cut where the structure (class or group) changes: the
    // courses of one structure's services reach the base in one commit. A co-teaching lot is made
    // where it was, in the commit of the service that closes it.
    std::vector<std::vector<uint32_t>> structures;
    bool groupePrecedent = false;
    uint32_t structurePrecedente = 0;
    for (const TypeReferenceArticle& r : liste.FItems) {
        const uint32_t numero = uint32_t(r.IndiceArticle) + 1;
        auto* service = dynamic_cast<TArticleService*>(Enregistrement(numero, AImportExport));
        if (!service) continue;
        const bool groupe = service->GetEstGroupe();
        const uint32_t structure = service->GetNumeroStructure();
        if (structures.empty() || groupe != groupePrecedent || structure != structurePrecedente) structures.emplace_back();
        groupePrecedent = groupe;
        structurePrecedente = structure;
        structures.back().push_back(numero);
    }
    const auto generer = [&](uint32_t numero) {
        auto* service = dynamic_cast<TArticleService*>(Enregistrement(numero, AImportExport));
        if (!service) return;
        ComPtr<IErreurStatut> erreur;
        if (!service->GetCoEnseignement()) {
            service->CreerCours(erreur);
            AImportExport->AddTrace(erreur.get());
            return;
        }
        if (!lot.empty()) {
            auto* premier = static_cast<TArticleService*>(Enregistrement(lot.front(), AImportExport));
            const bool memeLot = premier->GetEstGroupe() == service->GetEstGroupe() &&
                                 premier->GetNumeroStructure() == service->GetNumeroStructure() &&
                                 premier->GetNumeroModCours() == service->GetNumeroModCours() &&
                                 premier->GetHeure() == service->GetHeure() &&
                                 premier->GetNumeroMatiere() != service->GetNumeroMatiere();
            if (!memeLot) {
                creerLot(erreur);
                AImportExport->AddTrace(erreur.get());
            }
        }
        lot.push_back(numero);
    };
    for (const std::vector<uint32_t>& structure : structures)
        base_sts::EnUneTransaction(AImportExport->Base(), [&] {
            for (const uint32_t numero : structure) generer(numero);
        });
    ComPtr<IErreurStatut> dernier;
    creerLot(dernier);
    if (dernier && !(StatutSTS(dernier.get()) & statut_sts::BitAvertissement)) AErreur = dernier;
}

void TTableImportExportDisciplineProfesseur::AvantTransfert(TImportExport* AImportExport,
                                                            ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    // The records of one individual follow each other in the index by individual.
    const int32_t index = GetNumeroIndexParNom(u"IDX_DisciplineProfesseurParNumeroIndividu");
    TListeArticles liste;
    ListeArticles(index, liste);
    std::vector<TArticleDisciplineProfesseur*> disciplines;
    const auto regler = [&] {
        if (disciplines.size() < 2) return;
        TypeDuree total, maximum = disciplines.front()->GetHeures();
        for (auto* d : disciplines) {
            total.Inc(d->GetHeures());
            if (d->GetHeures() > maximum) maximum = d->GetHeures();
        }
        for (auto* d : disciplines) d->SetHeures(d->GetHeures() == maximum ? total : TypeDuree(-1));
    };
    for (const TypeReferenceArticle& r : liste.FItems) {
        auto* d = dynamic_cast<TArticleDisciplineProfesseur*>(
            Enregistrement(uint32_t(r.IndiceArticle) + 1, AImportExport));
        if (!d) continue;
        if (!disciplines.empty() && disciplines.front()->GetNumeroIndividu() != d->GetNumeroIndividu()) {
            regler();
            disciplines.clear();
        }
        disciplines.push_back(d);
    }
    regler();
}

bool TTableImportExportDisciplineProfesseur::ArticlesRattaches(TArticleImportExport* AParent,
                                                               std::vector<uint32_t>& ANumeros) {
    ANumeros = AParent ? ParParent(u"IDX_DisciplineProfesseurParNumeroIndividu", 0, AParent->NumeroEnregistrement())
                       : std::vector<uint32_t>();
    return AParent != nullptr;
}

void TTableImportExportDisciplineProfesseur::MettreAJourDisciplines(TImportExport* AImportExport,
                                                                    ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    for (const uint32_t numero : Numeros())
        if (auto* d = dynamic_cast<TArticleDisciplineProfesseur*>(Enregistrement(numero, AImportExport)))
            if (d->DisciplineDesProfesseurs()) {
                uint32_t professeur = 0;
                if (d->Translater(AR_INDIVIDU, d->GetNumeroIndividu(), professeur))
                    AImportExport->AjouteProf(professeur, false);
            }
}

bool TTableImportExportEnseignant::ArticlesRattaches(TArticleImportExport* AParent, std::vector<uint32_t>& ANumeros) {
    ANumeros = AParent ? ParParent(u"EnseignantParNumeroServiceEtNumeroIndividu", 0, AParent->NumeroEnregistrement())
                       : std::vector<uint32_t>();
    return AParent != nullptr;
}

double TTableImportExportEnseignant::TauxPondereEnseignant(uint32_t AEnseignant, TypeDuree ADuree, double ATaux,
                                                           uint8_t& AGenre,
                                                           const std::function<bool(double)>& ATauxIssuDuSysteme) {
    auto* enseignant = dynamic_cast<TArticleEnseignant*>(GetArticle(int32_t(AEnseignant), 0));
    auto it = FDureesPonderees.find(AEnseignant);
    if (it == FDureesPonderees.end()) {
        if (!enseignant || enseignant->GetHeuresAgent() == TypeDuree() || enseignant->GetTauxPonderation() == ATaux) {
            AGenre = 1;
            return ATaux;
        }
        it = FDureesPonderees
                 .emplace(AEnseignant, std::vector<TDureePonderee>{
                                           {enseignant->GetHeuresAgent(), enseignant->GetTauxPonderation()},
                                           {ADuree, ATaux}})
                 .first;
    } else {
        auto meme = std::find_if(it->second.begin(), it->second.end(),
                                 [&](const TDureePonderee& d) { return d.FTauxPonderation == ATaux; });
        if (meme != it->second.end()) meme->FDureeCours.Inc(ADuree);
        else it->second.push_back({ADuree, ATaux});
    }
    double total = 0, pondere = 0;
    const TDureePonderee* dominant = nullptr;
    for (const TDureePonderee& d : it->second) {
        total += double(d.FDureeCours);
        pondere += double(d.FDureeCours) * d.FTauxPonderation;
        if (!dominant || d.FDureeCours > dominant->FDureeCours ||
            (d.FDureeCours == dominant->FDureeCours && d.FTauxPonderation > dominant->FTauxPonderation))
            dominant = &d;
    }
    const double r = total != 0 ? pondere / total : ATaux;
    if (r == 1 || (ATauxIssuDuSysteme && ATauxIssuDuSysteme(r))) {
        AGenre = 2;
        return r;
    }
    AGenre = 3;
    return dominant->FTauxPonderation;
}

bool TTableImportExportDivisionAppartenance::ArticlesRattaches(TArticleImportExport* AParent,
                                                               std::vector<uint32_t>& ANumeros) {
    ANumeros = AParent ? ParParent(u"DivisionAppartenanceParNumeroDivisionEtNumeroGroupe", 1,
                                   AParent->NumeroEnregistrement())
                       : std::vector<uint32_t>();
    return AParent != nullptr;
}

bool TTableImportExportARE::ArticlesRattaches(TArticleImportExport* AParent, std::vector<uint32_t>& ANumeros) {
    ANumeros = AParent ? ParParent(u"AREParNumeroIndividuEtNumeroAHE", 0, AParent->NumeroEnregistrement())
                       : std::vector<uint32_t>();
    return AParent != nullptr;
}

bool TTableImportExportINDEMNITE::ArticlesRattaches(TArticleImportExport* AParent, std::vector<uint32_t>& ANumeros) {
    ANumeros = AParent ? ParParent(u"IndemniteParNumeroIndividuEtNumeroStructure", 0, AParent->NumeroEnregistrement())
                       : std::vector<uint32_t>();
    if (ANumeros.size() > 2) ANumeros.resize(2);
    return AParent != nullptr;
}

bool TTableImportExportSemaines::ArticlesRattaches(TArticleImportExport* AParent, std::vector<uint32_t>& ANumeros) {
    ANumeros = AParent ? ParParent(u"IDX_SemaineParAlternanceEtDateDebut", 0, AParent->NumeroEnregistrement())
                       : std::vector<uint32_t>();
    return AParent != nullptr;
}

bool TTableImportExportCours::ArticlesRattaches(TArticleImportExport* AParent, std::vector<uint32_t>& ANumeros) {
    ANumeros = AParent ? ParParent(u"IDX_CoursParEnseignantEtJourSemaineEtHeureDebut", 0,
                                   AParent->NumeroEnregistrement())
                       : std::vector<uint32_t>();
    return AParent != nullptr;
}

} // namespace echange_national
