#include "exchange/exports/ExportCLOEE.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "engine/client/AppelsServices.h"
#include "engine/client/WinAffCours.h"
#include "exchange/framework/ChampsListes.h"
#include "exchange/framework/ChampsStandards.h"
#include "exchange/framework/SourcesCiblesTexte.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "queries/cours/RequetesSubstituts.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/visu/RequetesVisuRessource.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfAHE.h"
#include "tables/remaining/TableBrv_AHE.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationCours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "platform/FileSystem.h"

#include <cerrno>

#include <cstdio>

TLX_CLASS_IMPL(TExportCLOEEBase)
TLX_CLASS_IMPL(TExportCLOEE)
TLX_CLASS_IMPL(TExportCLOEEActualise)
TLX_CLASS_IMPL(TExportCLOEEElevesAppartenance)

namespace export_cloee {

constexpr const char16_t* SExportTermine = u"Export terminé.";

void Afficher(const String& AMessage, TypeGenreMessageSimple AGenre) {
    MessageSimple(true, AMessage, String(), AGenre, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
}

String Joindre(const std::vector<String>& AValeurs, const String& ASeparateur) {
    String texte;
    for (const String& v : AValeurs) {
        if (!texte.empty()) texte += ASeparateur;
        texte += v;
    }
    return texte;
}

// Column headers of the two course files, in order; the last one differs.
constexpr const char16_t* cColonnesCours[] = {u"NUMERO",  u"DURÉE",   u"FRÉQUENCE", u"PROFESSEUR", u"ABREV.",
                                              u"CODEMAT", u"MATIERE", u"CLASSE",    u"SALLE",      u"DISCIPLI",
                                              u"ALT",     u"MOD",     u"PONDERE",   u"REPART",     u"JOUR",
                                              u"HEURE",   u"TYPE"};

// A list of resources joined by the options' list separator alone.
class TChampExportListeCLOEE : public TChampExportListe {
public:
    using TChampExportListe::TChampExportListe;
    void GetAs(String& AVal, TOptionsFormatImportExport* AFormat) override {
        AVal = Joindre(FVal, String(1, AFormat && AFormat->FSeparateurListe ? AFormat->FSeparateurListe : u','));
    }
};

} // namespace export_cloee

using namespace export_cloee;

// Run ---------------------------------------------------------------------------------------

bool TExportCLOEEBase::ExporterVers(const String& AFichier) {
    int32_t lignes = 0;
    try {
        FOptions.FSeparateurListe = u',';
        FOptions.FNomCompletTDOptions = true;
        // The whole file is made in memory, then put in place of the previous one in one step,
        // private to its owner and never through a link: a run that fails keeps the last file.
        TMemoryStream flux;
        TCibleExportTxt cible(&flux, TEncoding::Unicode(), u';', &FOptions);
        cible.FAvecEntete = true;
        cible.FProtegerFormules = false;
        TCorrespondanceExport correspondance(u"CLOEE");
        for (int32_t i = 0; i < GetNbChamps(); ++i) correspondance.AjouterChampAExporter(GetChampExport(i));
        FNombreTuple = -1;
        lignes = LancerExport(&cible, &correspondance, nullptr, nullptr);
        if (!platform::ReplaceFileContent(CheminSysteme(AFichier), flux.Memory(), size_t(flux.Size()), 0600, false))
            throw EFCreateError(Format(rtl_messages::SFCreateErrorEx, AFichier, SysErrorMessage(errno)));
    } catch (const Exception& e) {
        Afficher(e.Message(), GMS_Erreur);
        return false;
    }
    Afficher(SExportTermine, GMS_Information);
    return lignes > 0;
}

void TExportCLOEEBase::InitialiserExport(TCibleExport*) {
    if (!FXiBase) throw Exception(u"Aucune base ouverte");
    FIndiceCourant = 0;
    FCompteurLignes = 0;
    FTableCLOEE = std::make_unique<TXiCLOEEExport>();
    FCoursCourantSauve = NumeroCourantTable<TXiCours>();
    PreparerLignes();
}

void TExportCLOEEBase::FinaliserExport() {
    FTableCLOEE.reset();
    if (FCoursCourantSauve) RendreCourant<TXiCours>(FCoursCourantSauve);
}

bool TExportCLOEEBase::ProchainTupleExport(TCibleExport*, TCorrespondanceExport*) {
    if (!FTableCLOEE || FIndiceCourant >= FTableCLOEE->size()) return false;
    RemplirChamps((*FTableCLOEE)[FIndiceCourant++]);
    return true;
}

String TExportCLOEEBase::NomPartie(uint32_t APartie) const {
    // The full form names the class and the partition before the part.
    return FOptions.FNomCompletTDOptions ? Trim(FXiBase->RequetesVisuRessource()->LibellePartieDeClasse(APartie, 3, false))
                                         : FXiBase->XiPartieDeClasse()->GetArticleExistant(APartie)->Contenu().Nom;
}

// Course rows ---------------------------------------------------------------------------------

void TExportCLOEEBase::DeclarerChampsCours(bool AAvecSemaines) {
    TExportTlx::DeclarerChamps();
    FChampsCours.clear();
    for (const char16_t* colonne : cColonnesCours) {
        const String nom = colonne;
        TChampExport* champ = nullptr;
        if (nom == u"DURÉE")
            champ = new TChampExportDuree(nom, nom, false);
        else if (nom == u"CLASSE" || nom == u"SALLE")
            champ = new TChampExportListeCLOEE(nom, nom, false);
        else
            champ = new TChampExportString(nom, nom, false);
        AjouterChamp(champ);
        FChampsCours.push_back(champ);
    }
    const String derniere = AAvecSemaines ? u"SEMAINES" : u"NB SEMAINES";
    auto* semaines = new TChampExportString(derniere, derniere, false);
    AjouterChamp(semaines);
    FChampsCours.push_back(semaines);
}

void TExportCLOEEBase::RemplirChampsCours(const TypeCLOEEExport& ALigne, bool AAvecSemaines) {
    char numero[32];
    if (ALigne.SousNumeroCours)
        std::snprintf(numero, sizeof numero, "%u.%2.2d", ALigne.NumeroLigne, ALigne.SousNumeroCours);
    else
        std::snprintf(numero, sizeof numero, "%u", ALigne.NumeroLigne);
    std::vector<String> classes, salles;
    if (ALigne.NumeroCours) {
        TXiRelationCoursRessource& liens = *FXiBase->XiRelationCoursRessource();
        for (uint32_t c : liens.NumerosRessourcesDuCoursParGenreSurDomaine(ALigne.NumeroCours, Classe, FDomaine))
            classes.push_back(FXiBase->XiClasse()->GetArticleExistant(c)->Contenu().Nom);
        for (uint32_t p : liens.NumerosRessourcesDuCoursParGenreSurDomaine(ALigne.NumeroCours, PartieDivision, FDomaine))
            classes.push_back(NomPartie(p));
        for (uint32_t s : liens.NumerosRessourcesDuCoursParGenreSurDomaine(ALigne.NumeroCours, Salle, FDomaine))
            salles.push_back(FXiBase->XiSalle()->GetArticleExistant(s)->Contenu().Nom);
    } else {
        if (!ALigne.StrClasses.empty()) classes.push_back(ALigne.StrClasses);
        if (!ALigne.StrSalles.empty()) salles.push_back(ALigne.StrSalles);
    }
    const String textes[] = {FromUtf8(numero),      String(),
                             ALigne.StrPeriode,     ALigne.StrProfesseurs,
                             ALigne.StrAbreviation, ALigne.StrCodeMatiere,
                             ALigne.StrLibelleMatiere, String(),
                             String(),              String(),
                             ALigne.StrAlternance,  ALigne.StrModalite,
                             ALigne.StrPonderation, ALigne.StrRepartition,
                             ALigne.StrJour,        ALigne.StrHeure,
                             ALigne.StrType,        AAvecSemaines ? ALigne.StrSemaines : ALigne.StrNbSemaines};
    for (size_t i = 0; i < FChampsCours.size(); ++i)
        if (auto* texte = dynamic_cast<TChampExportString*>(FChampsCours[i])) texte->FVal = textes[i];
    // The row's length rounded once to the minute: places of 27.5 minutes (55-minute sequences in
    // two) each rounded to 28 gave a sequence's course 56 minutes.
    const int32_t minutes = DureeFoisEntierArrondi(FXiBase->ParametresGrille()->DureePlace() * double(ALigne.Duree), 1440);
    static_cast<TChampExportDuree*>(FChampsCours[1])->FVal = DureeDepuisEntierSurEntier(minutes, 1440);
    static_cast<TChampExportListe*>(FChampsCours[7])->FVal = classes;
    static_cast<TChampExportListe*>(FChampsCours[8])->FVal = salles;
}

void TExportCLOEEBase::AjouterLignesCours(uint32_t ACours, const String& ASemaines) {
    ++FCompteurLignes;
    TBaseXiBrv& b = *FXiBase;
    const TypeCours cours = b.XiCours()->GetArticleExistant(ACours)->Contenu();
    std::vector<uint32_t> professeurs;
    for (uint32_t p : b.XiRelationCoursRessource()->NumerosRessourcesDuCoursParGenreSurDomaine(ACours, Professeur, FDomaine))
        professeurs.push_back(p);
    RendreCourant<TXiCours>(ACours);
    TypeCLOEEExport ligne;
    ligne.NumeroCours = ACours;
    ligne.NumeroLigne = FCompteurLignes;
    ligne.Duree = cours.Duree;
    ligne.StrPeriode = LibelleSemainesCoursCourant(false);
    TypeMatiere matiere{};
    if (b.XiMatiere()->TryLireArticle(cours.NumeroMatiere, matiere)) {
        ligne.StrCodeMatiere = matiere.Code;
        ligne.StrLibelleMatiere = matiere.Libelle;
    }
    ligne.StrAlternance = LibelleAlternanceCoursCourant(LA_Code, false);
    ligne.StrModalite = LibelleModaliteCoursCourant();
    ligne.StrPonderation = LibellePonderationCoursCourant(false);
    ligne.StrRepartition = LibelleRepartitionCoursCourant();
    ligne.StrJour = LibelleJourCoursCourant();
    ligne.StrHeure = Trim(LibelleHeureDebutCoursCourant());
    ligne.StrType = u"COURS";
    ligne.StrNbSemaines = IntToStr(int32_t(cours.DomaineCours.NombreSemaines()));
    ligne.StrSemaines = ASemaines;
    if (professeurs.empty()) {
        FTableCLOEE->push_back(ligne);
        return;
    }
    for (size_t i = 0; i < professeurs.size(); ++i) {
        const TypeProfesseur& p = b.XiProfesseur()->GetArticleExistant(professeurs[i])->Contenu();
        ligne.StrProfesseurs = p.Nom;
        ligne.StrAbreviation = p.AbreviationNom;
        ligne.SousNumeroCours = professeurs.size() > 1 ? int32_t(i + 1) : 0;
        FTableCLOEE->push_back(ligne);
    }
}

// Courses of the period -----------------------------------------------------------------------

void TExportCLOEE::DeclarerChamps() { DeclarerChampsCours(false); }

void TExportCLOEE::PreparerLignes() {
    TBaseXiBrv& b = *FXiBase;
    TypePeriodeCalendrier periode{};
    FDomaine = FOptions.FNumDomaine && b.XiPeriodeCalendrier()->TryLireArticle(FOptions.FNumDomaine, periode)
                   ? periode.DomainePeriode
                   : b.ParametresAnnee()->DomaineAnnee();
    std::vector<uint32_t> cours;
    auto parcours = b.XiCours()->IndexStatutTri->GetEnumerator();
    while (parcours.Suivant()) {
        const TypeCours& k = parcours.Article();
        if (k.StatutCours == EnseignementNormal && k.DansDomaine && k.EstExtrait) cours.push_back(parcours.Numero());
    }
    for (uint32_t c : cours) {
        const TypeCours k = b.XiCours()->GetArticleExistant(c)->Contenu();
        if (k.Parente == CoursSimple) AjouterLignesCours(c, String());
        else if (k.Parente == CoursPere)
            for (uint32_t fils : b.XiRelationCours()->CoursFils(c)) AjouterLignesCours(fils, String());
    }
    // The teachers' non-teaching activities.
    // An activity's places counted by the place's own length, not by its rounded minutes.
    const TypeDuree place = b.ParametresGrille()->DureePlace();
    auto activites = b.XiRelationProfAHE()->GetEnumerator();
    while (activites.Suivant()) {
        const TypeRelationProfAHE& r = activites.Article();
        ++FCompteurLignes;
        TypeCLOEEExport ligne;
        ligne.NumeroLigne = FCompteurLignes;
        const double places = place > 0.0 ? r.DureeAHE / place : 0.0;
        ligne.Duree = places > 0.0 ? uint32_t(std::lround(places)) : 0u;
        TypeProfesseur p{};
        if (b.XiProfesseur()->TryLireArticle(r.NumeroProfesseur, p)) {
            ligne.StrProfesseurs = Trim(p.Nom + u" " + p.Prenom);
            ligne.StrAbreviation = p.AbreviationNom;
        }
        TypeAHE activite{};
        const bool existe = b.XiAHE()->TryLireArticle(r.NumeroAHE, activite);
        ligne.StrCodeMatiere = activite.Code;
        ligne.StrLibelleMatiere = activite.Libelle;
        ligne.StrAlternance = u"H";
        ligne.StrModalite = u"CG";
        ligne.StrPonderation = u"1.000";
        ligne.StrJour = u"Non placé";
        ligne.StrType = existe && !activite.DepuisGEP ? u"AHE-E" : u"AHE-A";
        ligne.StrNbSemaines = u"0";
        FTableCLOEE->push_back(ligne);
    }
}

bool TExportCLOEE::Exporter(const String& AFichier, uint32_t APeriodeCalendrier) {
    auto run = TImportExport::Creer<TExportCLOEE>();
    run->FOptions.FNumDomaine = APeriodeCalendrier;
    return run->ExporterVers(AFichier);
}

// Courses of chosen weeks ------------------------------------------------------------------------

void TExportCLOEEActualise::DeclarerChamps() { DeclarerChampsCours(true); }

void TExportCLOEEActualise::PreparerLignes() {
    TBaseXiBrv& b = *FXiBase;
    const TypeDomaine annee = b.ParametresAnnee()->DomaineAnnee();
    const TypeDomaine choisies = FDomaine;
    std::vector<std::pair<uint32_t, TypeDomaine>> cours;
    auto parcours = b.XiCours()->GetEnumerator();
    while (parcours.Suivant()) {
        const TypeCours& k = parcours.Article();
        if (k.StatutCours == ConseilDeClasse || k.Parente == CoursPere) continue;
        TypeDomaine semaines = k.DomaineCours * choisies;
        semaines = semaines - b.RequetesSubstituts()->DomaineCoursTouche(parcours.Numero(), annee, CToutesCausesAnnulation);
        if (!semaines.EstVide()) cours.emplace_back(parcours.Numero(), semaines);
    }
    for (const auto& c : cours) {
        FDomaine = c.second;
        AjouterLignesCours(c.first, c.second.ToString());
    }
    FDomaine = choisies;
}

bool TExportCLOEEActualise::Exporter(const String& AFichier, const TypeDomaine& ASemaines) {
    auto run = TImportExport::Creer<TExportCLOEEActualise>();
    run->FDomaine = ASemaines;
    return run->ExporterVers(AFichier);
}

// Pupils' memberships --------------------------------------------------------------------------

void TExportCLOEEElevesAppartenance::DeclarerChamps() {
    TExportTlx::DeclarerChamps();
    const auto champ = [&](const char16_t* AColonne) {
        auto* c = new TChampExportString(AColonne, AColonne, false);
        AjouterChamp(c);
        return c;
    };
    FNumero = champ(u"No_Eleve");
    FClasses = champ(u"CLASSE");
    FParties = champ(u"PARTIE DE CLASSE");
    FGroupes = champ(u"GROUPES");
}

void TExportCLOEEElevesAppartenance::PreparerLignes() {
    TBaseXiBrv& b = *FXiBase;
    FEleves.clear();
    const TDateTime debut = b.ParametresAnnee()->PremiereDate(), fin = b.ParametresAnnee()->DerniereDate();
    auto parcours = b.XiEleve()->GetEnumerator();
    while (parcours.Suivant())
        if (!parcours.Article().NumeroNational.empty() &&
            b.XiRelationRessourceEleve()->NumerosRessourcesDeLEleve(Classe, parcours.Numero(), debut, fin).Count() > 0)
            FEleves.push_back(parcours.Numero());
}

bool TExportCLOEEElevesAppartenance::ProchainTupleExport(TCibleExport*, TCorrespondanceExport*) {
    if (FIndiceCourant >= FEleves.size()) return false;
    TBaseXiBrv& b = *FXiBase;
    const uint32_t eleve = FEleves[FIndiceCourant++];
    const TDateTime debut = b.ParametresAnnee()->PremiereDate(), fin = b.ParametresAnnee()->DerniereDate();
    const auto noms = [&](TypeGenreRessource AGenre) {
        std::vector<String> valeurs;
        for (uint32_t r : b.XiRelationRessourceEleve()->NumerosRessourcesDeLEleve(AGenre, eleve, debut, fin)) {
            if (AGenre == Classe) valeurs.push_back(b.XiClasse()->GetArticleExistant(r)->Contenu().Nom);
            if (AGenre == PartieDivision) valeurs.push_back(NomPartie(r));
            if (AGenre == Groupe) valeurs.push_back(b.XiGroupe()->GetArticleExistant(r)->Contenu().NomTlx);
        }
        return Joindre(valeurs, u", ");
    };
    FNumero->FVal = b.XiEleve()->GetArticleExistant(eleve)->Contenu().NumeroNational;
    FClasses->FVal = noms(Classe);
    FParties->FVal = noms(PartieDivision);
    FGroupes->FVal = noms(Groupe);
    return true;
}

bool TExportCLOEEElevesAppartenance::Exporter(const String& AFichier) {
    return TImportExport::Creer<TExportCLOEEElevesAppartenance>()->ExporterVers(AFichier);
}

String NotePeriodeCLOEE(TBaseXiBrv& ABase, uint32_t APeriodeCalendrier) {
    TXiPeriodeCalendrier& periodes = *ABase.XiPeriodeCalendrier();
    if (periodes.TousLesNumeros().size() <= 1) return String();
    TypePeriodeCalendrier periode{};
    if (!periodes.TryLireArticle(APeriodeCalendrier, periode))
        periodes.TryLireArticle(periodes.NumeroPeriodeAnneeComplete(), periode);
    return String(u"L'export des cours se fait sur la période :") + u" " + periode.Libelle;
}
