#include "exchange/exports/ExportCharlemagne.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "data/xi/TransactionBase.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/meetings/DomainesAnnee.h"
#include "exchange/exports/DiagnosticCoursVarenta.h"
#include "exchange/exports/GenerationGroupesCours.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/objects/Progression.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Format.h"
#include "queries/cours/RequetesCours.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/common/ServicesBase.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "host/Patience.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <filesystem>
#include <map>
#include <set>

namespace export_charlemagne {

constexpr const char16_t* SNomFichierIncorrect = u"Nom de fichier incorrect.";
constexpr const char16_t* SEcritureImpossible = u"Ecriture du fichier impossible.";
constexpr char16_t cTab = u'\t';
constexpr const char16_t* SPatience = u"Génération de la base Charlemagne en cours...";
constexpr const char16_t* SPertes =
    u"%d valeur(s) contiennent des caractères que la page de codes du fichier ne peut pas contenir, écrits \"?\" :";
constexpr size_t cPertesMontrees = 20;

void Signaler(const String& AMessage) {
    MessageSimple(true, AMessage, String(), GMS_Erreur, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
}

// The file has no quoting: a tab or a line break typed or pasted into a name would shift the
// fields of its line or start another record, so every control character goes out as a blank.
String Champs(std::initializer_list<String> AChamps) {
    String ligne;
    bool premier = true;
    for (const String& c : AChamps) {
        if (!premier) ligne += cTab;
        for (const char16_t u : c) ligne += u < u' ' || u == u'\x7F' ? u' ' : u;
        premier = false;
    }
    return ligne;
}

String Entete(const char16_t* ANom, size_t ANombre) { return Champs({ANom, UIntToStr(ANombre)}); }

String Ident(const TXiClientServeur_* ATable, uint32_t ANumero) {
    return ANumero ? UIntToStr(ATable->IdentDeNumero(ANumero)) : String();
}

String DeuxChiffres(int32_t AValeur) {
    char tampon[16];
    std::snprintf(tampon, sizeof tampon, "%02d", AValeur);
    return FromUtf8(tampon);
}

String DateAnsi(TDateTime ADate) {
    int annee, mois, jour;
    DecodeDate(ADate, annee, mois, jour);
    char tampon[16];
    std::snprintf(tampon, sizeof tampon, "%04d%02d%02d", annee, mois, jour);
    return FromUtf8(tampon);
}

// The article numbers of a table in the order of one of its indexes.
template <class T>
std::vector<uint32_t> NumerosTries(TIndexComparaison<T>* AIndex) {
    std::vector<uint32_t> numeros;
    auto parcours = AIndex->GetEnumerator();
    while (parcours.Suivant()) numeros.push_back(parcours.Numero());
    return numeros;
}

String CodeCivilite(TBaseXiBrv& ABase, uint32_t ACivilite) {
    TypeCivilite c{};
    if (!ACivilite || !ABase.XiCivilite()->TryLireArticle(ACivilite, c)) return u"x";
    switch (c.OrigineCreation) {
        case OCC_Pre_Monsieur: return u"4";
        case OCC_Pre_Mademoiselle: return u"3";
        case OCC_Pre_Madame: return u"2";
        case OCC_Pre_MonsieurMadame: return u"1";
        default: return u"x";
    }
}

// "Lu" .. "Sa" for Monday .. Saturday (grid days as week days, 1 Sunday .. 7 Saturday), else "Di".
String CodeJour(uint32_t AJourSemaine) {
    static constexpr const char16_t* cCodes[] = {u"Lu", u"Ma", u"Me", u"Je", u"Ve", u"Sa"};
    return AJourSemaine >= 2 && AJourSemaine <= 7 ? String(cCodes[AJourSemaine - 2]) : String(u"Di");
}

// One run: the period's weeks, the exported courses and the resources they name.
class TGenerateur {
public:
    using TEtape = std::function<void(const char16_t*)>;

    TGenerateur(TBaseXiBrv& ABase, uint32_t APeriode, TEtape AEtape)
        : B(ABase), FPeriode(APeriode ? APeriode : ABase.XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete()),
          FEtape(std::move(AEtape)) {}

    std::vector<String> Lignes() {
        TypePeriodeCalendrier periode{};
        FDomaine = B.XiPeriodeCalendrier()->TryLireArticle(FPeriode, periode)
                       ? periode.DomainePeriode
                       : B.ParametresAnnee()->DomaineAnnee();
        FEtape(u"Préparation des données ...");
        MarquerCours();
        // A course of several classes or parts goes out under the group they make, as in the
        // other exports; inside the caller's simulation, so the base keeps its own links. The
        // groups are made on the engine's base, which only this base's simulation undoes.
        if (BaseXiMoteur() == &B) GenererGroupesDesCours(false, true, 0);
        ReleverRessources();
        std::vector<String> lignes;
        FEtape(u"Export des professeurs ...");
        Professeurs(lignes);
        FEtape(u"Export des classes ...");
        Section(lignes, u"CLASSE", B.XiClasse(), NumerosTries(B.XiClasse()->IndexNom), FClasses,
                [&](uint32_t n) { return B.XiClasse()->GetArticleExistant(n)->Contenu().Nom; });
        FEtape(u"Export des groupes ...");
        Section(lignes, u"GROUPE", B.XiGroupe(), NumerosTries(B.XiGroupe()->IndexNomTlx), FGroupes,
                [&](uint32_t n) { return B.XiGroupe()->GetArticleExistant(n)->Contenu().NomTlx; });
        FEtape(u"Export des parties ...");
        Section(lignes, u"PARTIE", B.XiPartieDeClasse(), NumerosTries(B.XiPartieDeClasse()->IndexPartitionNom),
                FParties, [&](uint32_t n) { return B.XiPartieDeClasse()->GetArticleExistant(n)->Contenu().Nom; });
        FEtape(u"Export des matières ...");
        Section(lignes, u"MATIERE", B.XiMatiere(), NumerosTries(B.XiMatiere()->IndexLibelleCode), FMatieres,
                [&](uint32_t n) { return B.XiMatiere()->GetArticleExistant(n)->Contenu().Libelle; });
        FEtape(u"Export des données établissement ...");
        Etablissement(lignes);
        FEtape(u"Export des cours ...");
        Cours(lignes);
        return lignes;
    }

private:
    // The in-domain flag of every course for the period (inside the caller's transaction).
    void MarquerCours() {
        std::vector<uint32_t> cours;
        auto parcours = B.XiCours()->GetEnumerator();
        while (parcours.Suivant()) cours.push_back(parcours.Numero());
        for (uint32_t c : cours) CalculerDansDomaineCours(&B, c, FPeriode);
        for (uint32_t c : cours) {
            const TypeCours& k = B.XiCours()->GetArticleExistant(c)->Contenu();
            if (k.DansDomaine && k.StatutCours == EnseignementNormal && k.Parente != CoursPere &&
                (k.Etat == Impose || k.Etat == Pose))
                FExportes.insert(c);
        }
    }

    std::vector<uint32_t> Ressources(uint32_t ACours, TypeGenreRessource AGenre) {
        std::vector<uint32_t> ressources;
        for (uint32_t lien : B.XiRelationCoursRessource()->NumerosRelationsDuCoursParGenreSurDomaine(ACours, AGenre,
                                                                                                      FDomaine))
            ressources.push_back(B.XiRelationCoursRessource()->GetArticleExistant(lien)->Contenu().NumeroRessource);
        return ressources;
    }

    // The subject of a teacher's link: its own, or the course's for the empty subject.
    uint32_t MatiereDuLien(uint32_t ALien, const TypeCours& ACours) {
        const uint32_t m = B.XiRelationCoursRessource()->GetArticleExistant(ALien)->Contenu().NumeroMatiere;
        return m && m != B.XiMatiere()->NumeroMatiereVide() ? m : ACours.NumeroMatiere;
    }

    void ReleverRessources() {
        for (uint32_t c : FExportes) {
            const TypeCours& k = B.XiCours()->GetArticleExistant(c)->Contenu();
            for (uint32_t p : Ressources(c, Professeur)) FProfesseurs.insert(p);
            for (uint32_t lien :
                 B.XiRelationCoursRessource()->NumerosRelationsDuCoursParGenreSurDomaine(c, Professeur, FDomaine))
                FMatieres.insert(MatiereDuLien(lien, k));
            FMatieres.insert(k.NumeroMatiere);
            for (uint32_t g : Ressources(c, Groupe)) FGroupes.insert(g);
            for (uint32_t cl : Ressources(c, Classe)) FClasses.insert(cl);
            for (uint32_t p : Ressources(c, PartieDivision)) {
                FParties.insert(p);
                TypePartieDeClasse partie{};
                if (B.XiPartieDeClasse()->TryLireArticle(p, partie) && partie.NumeroClasse)
                    FClasses.insert(partie.NumeroClasse);
            }
        }
        FMatieres.erase(0);
        FMatieres.erase(B.XiMatiere()->NumeroMatiereVide());
    }

    void Professeurs(std::vector<String>& ALignes) {
        const std::vector<uint32_t> tries = NumerosTries(B.XiProfesseur()->IndexNomPrenom);
        for (size_t i = 0; i < tries.size(); ++i) FRangProfesseur[tries[i]] = i;
        ALignes.push_back(Entete(u"PROFESSEUR", FProfesseurs.size()));
        for (uint32_t n : tries) {
            if (!FProfesseurs.count(n)) continue;
            const TypeProfesseur& p = B.XiProfesseur()->GetArticleExistant(n)->Contenu();
            ALignes.push_back(Champs({Ident(B.XiProfesseur(), n), CodeCivilite(B, p.NumeroCivilite),
                                      AnsiUpperCase(p.Nom), p.Prenom}));
        }
    }

    template <class F>
    void Section(std::vector<String>& ALignes, const char16_t* AEntete, const TXiClientServeur_* ATable,
                 const std::vector<uint32_t>& ATries, const std::set<uint32_t>& AQualifies, F&& ANom) {
        size_t nombre = 0;
        for (uint32_t n : ATries) nombre += AQualifies.count(n);
        ALignes.push_back(Entete(AEntete, nombre));
        for (uint32_t n : ATries)
            if (AQualifies.count(n)) ALignes.push_back(Champs({Ident(ATable, n), ANom(n)}));
    }

    void Etablissement(std::vector<String>& ALignes) {
        const uint32_t principal = B.XiEtablissementBase()->NumeroEtablissementPrincipal();
        TypeEtablissementBase base{};
        TypeEtablissement etablissement{};
        if (!principal || !B.XiEtablissementBase()->TryLireArticle(principal, base) ||
            !B.XiEtablissement()->TryLireArticle(base.NumeroEtablissement, etablissement))
            return;
        const String& uai = etablissement.NumeroRNE;
        ALignes.push_back(u"ETABLISSEMENT");
        ALignes.push_back(Champs({uai, etablissement.Nom}));
        if (uai.empty()) return;
        ALignes.push_back(u"SEMAINE");
        const TypeDomaine& semainesB = B.ParametresAnnee()->DomainesFrequences()[QZ2];
        for (uint32_t s = 1; s <= 52; ++s)
            ALignes.push_back(Champs({uai, UIntToStr(s), semainesB.Contient(s) ? u"B" : u"A"}));
        ALignes.push_back(Champs({uai, u"53", u"A"}));
        const std::vector<uint32_t> conges = NumerosTries(B.XiJourFerie()->IndexDebut);
        ALignes.push_back(Entete(u"CONGES", conges.size()));
        for (uint32_t n : conges) {
            const TypeJourFerie& j = B.XiJourFerie()->GetArticleExistant(n)->Contenu();
            ALignes.push_back(Champs({uai, DateAnsi(j.DateDebut), DateAnsi(j.DateFin)}));
        }
    }

    // Start "hhmm" and end "hhmm" of a course, both empty when its place has no hour label.
    void Horaires(const TypeCours& ACours, String& ADebut, String& AFin) {
        const TParametresGrille& grille = *B.ParametresGrille();
        const uint32_t parJour = std::max<uint32_t>(grille.PlacesParJour(), 1);
        const String libelle = B.ParametresLibelle()->GetStrHeureLibelleHoraire(H_Debut, ACours.Place % parJour);
        if (libelle.size() < 5) return;
        const int32_t heures = StrToIntDef(libelle.substr(0, 2), 0);
        const int32_t minutes = StrToIntDef(libelle.substr(3, 2), 0);
        ADebut = libelle.substr(0, 2) + libelle.substr(3, 2);
        // The course's length rounded once: places of 27.5 minutes (55-minute sequences in two)
        // each rounded to 28 ended a sequence's course a minute late.
        const int32_t duree = DureeFoisEntierArrondi(grille.DureePlace() * double(ACours.Duree), 1440);
        AFin = DeuxChiffres(heures + (minutes + duree) / 60) + DeuxChiffres((minutes + duree) % 60);
    }

    void Cours(std::vector<String>& ALignes) {
        std::vector<String> lignes;
        for (uint32_t c : NumerosTries(B.XiCours()->IndexMatierePlace)) {
            if (!FExportes.count(c)) continue;
            const TypeCours& k = B.XiCours()->GetArticleExistant(c)->Contenu();
            const std::vector<uint32_t> groupes = Ressources(c, Groupe);
            const std::vector<uint32_t> classes = Ressources(c, Classe);
            const std::vector<uint32_t> parties = Ressources(c, PartieDivision);
            const String genre = !groupes.empty() ? u"G" : !classes.empty() ? u"C" : !parties.empty() ? u"P" : u"";
            const String semaine = k.Periode == SemaineA ? B.ParametresLibelle()->LibelleSemaineA()
                                   : k.Periode == SemaineB ? B.ParametresLibelle()->LibelleSemaineB()
                                                           : String();
            const String lettre = semaine == u"Q1" ? u"A" : semaine == u"Q2" ? u"B" : u"";
            const uint32_t parJour = std::max<uint32_t>(B.ParametresGrille()->PlacesParJour(), 1);
            // A place counts the working days alone: its rank among them names the grid's day.
            const TParametresGrille& grille = *B.ParametresGrille();
            const String jour = CodeJour(grille.JourGrilleEnJourSemaine(grille.JourGrilleDuRangOuvre(k.Place / parJour)));
            String debut, fin;
            Horaires(k, debut, fin);
            const std::vector<uint32_t> salles = Ressources(c, Salle);
            const String salle =
                salles.empty() ? String() : B.XiSalle()->GetArticleExistant(salles.front())->Contenu().Nom;

            std::vector<uint32_t> liens =
                B.XiRelationCoursRessource()->NumerosRelationsDuCoursParGenreSurDomaine(c, Professeur, FDomaine);
            std::stable_sort(liens.begin(), liens.end(), [&](uint32_t a, uint32_t b) {
                return FRangProfesseur[Lien(a).NumeroRessource] < FRangProfesseur[Lien(b).NumeroRessource];
            });
            for (uint32_t lien : liens) {
                const String professeur = Ident(B.XiProfesseur(), Lien(lien).NumeroRessource);
                const String matiere = Ident(B.XiMatiere(), MatiereDuLien(lien, k));
                const auto ligne = [&](uint32_t AClasse, uint32_t AGroupe, uint32_t APartie) {
                    lignes.push_back(Champs({Ident(B.XiClasse(), AClasse), lettre, jour, debut, fin, professeur,
                                             Ident(B.XiGroupe(), AGroupe), Ident(B.XiPartieDeClasse(), APartie),
                                             matiere, salle, genre}));
                };
                for (uint32_t g : groupes) {
                    for (uint32_t cl : B.XiRelationGroupeComposante()->NumerosClassesComposantesDuGroupe(g))
                        ligne(cl, g, 0);
                    for (uint32_t p : B.XiRelationGroupeComposante()->NumerosPartiesDeClasseDuGroupe(g))
                        ligne(ClasseDeLaPartie(p), g, p);
                }
                for (uint32_t cl : classes) ligne(cl, 0, 0);
                for (uint32_t p : parties) ligne(ClasseDeLaPartie(p), 0, p);
            }
        }
        ALignes.push_back(Entete(u"COURS", lignes.size()));
        ALignes.insert(ALignes.end(), lignes.begin(), lignes.end());
    }

    const TypeRelationCoursRessource& Lien(uint32_t ALien) {
        return B.XiRelationCoursRessource()->GetArticleExistant(ALien)->Contenu();
    }
    uint32_t ClasseDeLaPartie(uint32_t APartie) {
        TypePartieDeClasse partie{};
        return B.XiPartieDeClasse()->TryLireArticle(APartie, partie) ? partie.NumeroClasse : 0;
    }

    TBaseXiBrv& B;
    uint32_t FPeriode;
    TypeDomaine FDomaine;
    std::set<uint32_t> FExportes, FProfesseurs, FClasses, FGroupes, FParties, FMatieres;
    std::map<uint32_t, size_t> FRangProfesseur;
    TEtape FEtape;
};

} // namespace export_charlemagne

using namespace export_charlemagne;

bool TFichierExportTXT::AffecterFichier(const String& ANomFichier) {
    FFichier = ANomFichier;
    FContenu.clear();
    std::error_code e;
    const std::filesystem::path chemin(CheminSysteme(FFichier));
    const std::filesystem::path dossier = chemin.has_parent_path() ? chemin.parent_path() : ".";
    if (FFichier.empty() || !chemin.has_filename() || std::filesystem::is_directory(chemin, e) ||
        !std::filesystem::is_directory(dossier, e)) {
        Signaler(SNomFichierIncorrect);
        return false;
    }
    return true;
}

void TFichierExportTXT::AjouterLigne(const String& ALigne) {
    const TEncoding& ansi = *TEncoding::Default();
    const TBytes octets = ansi.GetBytes(ALigne + u"\r\n");
    FContenu.insert(FContenu.end(), octets.begin(), octets.end());
    if (ansi.GetString(octets.data(), octets.size()) == ALigne + u"\r\n") return;
    // The fields hold no tab: the line's own fields name what was lost.
    size_t debut = 0;
    while (debut <= ALigne.size()) {
        const size_t fin = std::min(ALigne.find(cTab, debut), ALigne.size());
        const String champ = ALigne.substr(debut, fin - debut);
        const TBytes o = ansi.GetBytes(champ);
        // A room's name comes back on each of its courses' lines: each value is told once.
        if (ansi.GetString(o.data(), o.size()) != champ && FValeursPerdues.insert(champ).second) {
            ++FNombrePertes;
            if (FPertes.size() < cPertesMontrees) FPertes.push_back(champ);
        }
        debut = fin + 1;
    }
}

std::vector<String> TFichierExportTXT::GenererLignes(uint32_t APeriodeCalendrier) {
    // The wait window names each step; it closes however the run ends.
    const ComPtr<IProgression> patience = CreerPatienceSkinnee(SPatience);
    struct TFinPatience {
        IProgression* P;
        ~TFinPatience() {
            if (P) P->Arreter();
        }
    } fin{patience.get()};
    if (patience) patience->Demarrer();
    const auto etape = [&](const char16_t* AEtape) {
        if (patience) patience->SetTitre(String(SPatience) + u"\r\n" + AEtape);
    };
    // The in-domain flags and the groups are set for the export only: the simulation is cancelled.
    ComPtr<ITransactionBase> transaction;
    FBase->DebuterTransaction(true, transaction);
    std::vector<String> lignes;
    try {
        lignes = TGenerateur(*FBase, APeriodeCalendrier, etape).Lignes();
    } catch (...) {
        transaction->Annuler();
        throw;
    }
    transaction->Annuler();
    etape(u"Finalisation ...");
    return lignes;
}

bool TFichierExportTXT::GenererFichier(uint32_t APeriodeCalendrier) {
    for (const String& ligne : GenererLignes(APeriodeCalendrier)) AjouterLigne(ligne);
    if (!platform::ReplaceFileContent(CheminSysteme(FFichier), FContenu.data(), FContenu.size(), 0600, false)) {
        Signaler(SEcritureImpossible);
        return false;
    }
    if (FNombrePertes) {
        String message = Format(SPertes, int64_t(FNombrePertes));
        for (const String& p : FPertes) message += u"\r\n\t" + p;
        if (FNombrePertes > FPertes.size()) message += u"\r\n\t...";
        MessageSimple(true, message, String(), GMS_Information, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
    }
    return true;
}

bool ExporterCharlemagne(TBaseXiBrv* ABase, const String& ANomFichier, uint32_t APeriodeCalendrier) {
    TFichierExportTXT fichier(ABase);
    return fichier.AffecterFichier(ANomFichier) && fichier.GenererFichier(APeriodeCalendrier);
}

std::vector<uint32_t> ListerCoursAExporter(TBaseXiBrv* ABase, bool AAvecNonPlacesService, uint32_t AEtablissement,
                                           TDiagnosticsCoursVarenta* ADiagnostics) {
    std::vector<uint32_t> candidats;
    for (uint32_t n : ABase->XiCours()->TousLesNumeros()) {
        TypeCours c{};
        if (!ABase->XiCours()->TryLireArticle(n, c) || c.StatutCours != EnseignementNormal ||
            c.Parente == CoursFils)
            continue;
        if (AEtablissement && !ABase->RequetesCours()->CoursConcerneClasse(n, AEtablissement))
            continue;
        candidats.push_back(n);
    }
    return CoursNonExportablesVarenta(*ABase, candidats, AAvecNonPlacesService, ADiagnostics);
}
