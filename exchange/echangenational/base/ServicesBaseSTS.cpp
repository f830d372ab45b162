// The services list's rows named from the administration's records of the base, their order,
// filters, filter items and hints (ServicesSTS.h).

#include "exchange/echangenational/ServicesSTS.h"
#include "exchange/echangenational/base/ProfesseurGEP.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_ModaliteGEP.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfesseurProfesseurGEP.h"
#include "tables/timetable/TableBrv_Classe.h"

#include <algorithm>
#include <numeric>

namespace echange_national {

namespace {

String NomCourtProfesseurSTS(TBaseXiBrv* ABase, uint32_t AProfesseurGEP) {
    if (AProfesseurGEP == 0) return u"<Aucun>";
    return TProfesseurGEP::StrNomPrenom(ABase, AProfesseurGEP, {1, 4}, 1);
}

String NomDivisionSTS(TBaseXiBrv* ABase, uint32_t ADivision) {
    TypeDivisionGEP d;
    return ABase->XiDivisionGEP()->TryLireArticle(ADivision, d) ? d.Nom : String();
}

int32_t ComparerReels(double A, double B) {
    return A < B ? -1 : (B < A ? 1 : 0);
}

} // namespace

void TAffTlxServicesSTS::RemplirDepuis(TBaseXiBrv* ABase, uint32_t AEtablissementBase,
                                       const std::vector<TServiceDetailleSTS>& AServices) {
    FBase = ABase;
    FLignes.clear();
    FNomsClasses.clear();
    FNomsProfesseurs.clear();
    for (const TServiceDetailleSTS& s : AServices) {
        TypeArticleServiceSTS commune;
        commune.EstGroupe = s.EstGroupe;
        commune.EstCoenseignement = s.CoEnseignement;
        commune.NomExporteGEP = s.Structure;
        commune.NoMatiereGEP =
            ABase->XiMatiereGEP()->ChercherParEtablissementEtMatricule(AEtablissementBase, s.Matiere);
        if (commune.NoMatiereGEP == 0)
            commune.NoMatiereGEP =
                ABase->XiMatiereGEP()->ChercherParEtablissementEtCode(AEtablissementBase, s.Matiere);
        commune.NoModaliteGEP = ABase->XiModaliteGEP()->ChercherParCode(s.Modalite);
        commune.StrModaliteGEP = s.Modalite;
        if (s.EstGroupe) {
            commune.NoStructureGEP =
                ABase->XiGroupeGEP()->ChercherParEtablissementEtNom(AEtablissementBase, s.Structure);
            for (const String& division : s.Divisions)
                if (const uint32_t d = ABase->XiDivisionGEP()->ChercherParEtablissementPartieEtNom(
                        AEtablissementBase, false, division))
                    commune.ClassesConcernees.insert(d);
        } else {
            commune.NoStructureGEP = ABase->XiDivisionGEP()->ChercherParEtablissementPartieEtNom(
                AEtablissementBase, false, s.Structure);
            if (commune.NoStructureGEP) commune.ClassesConcernees.insert(commune.NoStructureGEP);
        }
        TypeDuree reste = s.Heures;
        for (const TEnseignantServiceSTS& e : s.Enseignants) {
            TypeArticleServiceSTS ligne = commune;
            ligne.NoProfGEP = TProfesseurGEP::DeNumeroEtEtablissement(ABase, e.Individu, AEtablissementBase);
            ligne.Duree = e.Heures;
            ligne.Ponderation = e.Taux;
            ligne.FlagPonderation = e.Flag <= fpAlteree ? TypeFlagPonderation(e.Flag) : fpConstante;
            reste = reste - e.Heures;
            FLignes.push_back(std::move(ligne));
        }
        if (s.Enseignants.empty() || reste > TypeDuree(0)) {
            TypeArticleServiceSTS ligne = commune;
            ligne.Duree = s.Enseignants.empty() ? s.Heures : reste;
            FLignes.push_back(std::move(ligne));
        }
    }
    // The rows named.
    for (TypeArticleServiceSTS& l : FLignes) {
        l.NomProf = NomCourtProfesseurSTS(ABase, l.NoProfGEP);
        l.NomStructure = l.EstGroupe ? u"[" + l.NomExporteGEP + u"]" : l.NomExporteGEP;
        TypeMatiereGEP m;
        if (l.NoMatiereGEP && ABase->XiMatiereGEP()->TryLireArticle(l.NoMatiereGEP, m))
            l.NomMatiere = m.LibelleLong;
        for (const uint32_t c : l.ClassesConcernees)
            if (std::none_of(FNomsClasses.begin(), FNomsClasses.end(),
                             [c](const auto& p) { return p.first == c; }))
                FNomsClasses.emplace_back(c, NomDivisionSTS(ABase, c));
        if (std::none_of(FNomsProfesseurs.begin(), FNomsProfesseurs.end(),
                         [&](const auto& p) { return p.first == l.NoProfGEP; }))
            FNomsProfesseurs.emplace_back(l.NoProfGEP, l.NomProf);
    }
    Recalculer();
}

bool TAffTlxServicesSTS::Comparer(const TypeArticleServiceSTS& A, const TypeArticleServiceSTS& B) const {
    const auto colonne = [&](int32_t AColonne) {
        switch (AColonne) {
        case 0:
            return AnsiCompareText(A.NomProf, B.NomProf);
        case 1:
            return AnsiCompareText(A.NomStructure, B.NomStructure);
        case 2:
            return AnsiCompareText(A.NomMatiere, B.NomMatiere);
        case 3:
            return A.Duree.ComparerAvec(B.Duree);
        default:
            return ComparerReels(A.Ponderation, B.Ponderation);
        }
    };
    if (const int32_t c = colonne(FColonneTri)) return c < 0;
    for (int32_t k = 0; k <= 4; ++k)
        if (const int32_t c = colonne(k)) return c < 0;
    return false;
}

bool TAffTlxServicesSTS::EstVisible(const TypeArticleServiceSTS& ALigne) const {
    if (FFiltreProfesseur != cTous && ALigne.NoProfGEP != FFiltreProfesseur) return false;
    if (FFiltreClasse != cTous && !ALigne.ClassesConcernees.count(FFiltreClasse)) return false;
    return true;
}

void TAffTlxServicesSTS::Recalculer() {
    std::vector<size_t> ordre(FLignes.size());
    std::iota(ordre.begin(), ordre.end(), size_t(0));
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](size_t A, size_t B) { return Comparer(FLignes[A], FLignes[B]); });
    FOrdre.clear();
    for (size_t rang = 0; rang < ordre.size(); ++rang) {
        TypeArticleServiceSTS& l = FLignes[ordre[rang]];
        l.FChampTri = int32_t(rang);
        l.FVisible = EstVisible(l);
        if (l.FVisible) FOrdre.push_back(ordre[rang]);
    }
}

void TAffTlxServicesSTS::SetColonneTri(int32_t AColonne) {
    FColonneTri = std::clamp(AColonne, 0, 4);
    Recalculer();
}

void TAffTlxServicesSTS::SetFiltreClasse(uint32_t AClasse) {
    if (AClasse == FFiltreClasse) return;
    FFiltreClasse = AClasse;
    Recalculer();
}

void TAffTlxServicesSTS::SetFiltreProfesseur(uint32_t AProfesseur) {
    if (AProfesseur == FFiltreProfesseur) return;
    FFiltreProfesseur = AProfesseur;
    Recalculer();
}

const TypeArticleServiceSTS* TAffTlxServicesSTS::LigneDeRang(int32_t ARang) const {
    return ARang >= 0 && size_t(ARang) < FOrdre.size() ? &FLignes[FOrdre[size_t(ARang)]] : nullptr;
}

std::vector<std::pair<String, uint32_t>> TAffTlxServicesSTS::RemplirClasses() const {
    std::vector<std::pair<String, uint32_t>> noms;
    for (const auto& [numero, nom] : FNomsClasses) noms.emplace_back(nom, numero);
    std::stable_sort(noms.begin(), noms.end(),
                     [](const auto& A, const auto& B) { return AnsiCompareText(A.first, B.first) < 0; });
    noms.insert(noms.begin(), {String(u"<Toutes>"), cTous});
    return noms;
}

std::vector<std::pair<String, uint32_t>> TAffTlxServicesSTS::RemplirProfesseurs() const {
    std::vector<std::pair<String, uint32_t>> noms;
    bool sansProfesseur = false;
    for (const auto& [numero, nom] : FNomsProfesseurs)
        if (numero == 0)
            sansProfesseur = true;
        else
            noms.emplace_back(nom, numero);
    std::stable_sort(noms.begin(), noms.end(),
                     [](const auto& A, const auto& B) { return AnsiCompareText(A.first, B.first) < 0; });
    if (sansProfesseur) noms.insert(noms.begin(), {String(u"<Aucun>"), 0u});
    noms.insert(noms.begin(), {String(u"<Tous>"), cTous});
    return noms;
}

String TAffTlxServicesSTS::CellulePonderation(const TypeArticleServiceSTS& ALigne) {
    if (ALigne.FlagPonderation == fpAucune) return u"-  ";
    const String taux = FloatToStrF(ALigne.Ponderation, ffFixed, 7, 2);
    return ALigne.FlagPonderation == fpConstante ? taux : u"* " + taux;
}

String TAffTlxServicesSTS::HintPonderation(const TypeArticleServiceSTS& ALigne, const String& ANomSysteme) {
    switch (ALigne.FlagPonderation) {
    case fpAucune:
        return u"La pondération des services sans enseignant n'est pas utilisée dans STSWEB";
    case fpCalculee:
        return CellulePonderation(ALigne) + u" : " +
               Format(
                   u"%s n'autorise pas les pondérations différentes\r\nau sein d'un même service.\r\nTlx "
                   u"renvoie la "
                   u"pondération, autorisée par %s,\r\ncorrespondant à la moyenne des pondérations saisies.",
                   ANomSysteme, ANomSysteme);
    case fpAlteree:
        return CellulePonderation(ALigne) + u" : " +
               Format(u"%s n'autorise pas les pondérations différentes\r\nau sein d'un même service.\r\nTlx "
                      u"renvoie la "
                      u"pondération, autorisée par %s,\r\ns'approchant le plus de la moyenne des "
                      u"pondérations saisies.",
                      ANomSysteme, ANomSysteme);
    default:
        return String();
    }
}

String TAffTlxServicesSTS::HintMatiere(const TypeArticleServiceSTS& ALigne) {
    return ALigne.NomMatiere + u" (" + ALigne.StrModaliteGEP + u")";
}

String TAffTlxServicesSTS::HintProfesseur(const TypeArticleServiceSTS& ALigne) const {
    if (ALigne.NoProfGEP == 0) return u"Aucun enseignant n'est rattaché à ce service";
    String hint = TProfesseurGEP::StrNomPrenom(FBase, ALigne.NoProfGEP, {0, 1, 2}, 2);
    const uint32_t tlx =
        FBase->XiRelationProfesseurProfesseurGEP()->ProfesseurDeProfesseurGEP(ALigne.NoProfGEP);
    TypeProfesseur p;
    if (tlx != 0 && tlx != FBase->XiProfesseur()->NumeroProfesseurReserve() &&
        FBase->XiProfesseur()->TryLireArticle(tlx, p)) {
        const String nom = Trim(p.Nom + u" " + p.Prenom);
        const String gep = TProfesseurGEP::StrNomPrenom(FBase, ALigne.NoProfGEP, {1, 2}, 1);
        if (AnsiCompareText(nom, gep) != 0)
            hint += u" " + Format(u"(Correspond au professeur Tlx : %s)", nom);
    }
    return hint;
}

String TAffTlxServicesSTS::HintStructure(const TypeArticleServiceSTS& ALigne) const {
    const auto classesTlx = [&](uint32_t ADivision) {
        String noms;
        for (const uint32_t c : FBase->XiClasse()->NumerosClassesDeLaDivisionGEP(ADivision)) {
            TypeClasse k;
            if (FBase->XiClasse()->TryLireArticle(c, k)) noms += (noms.empty() ? u"" : u", ") + k.Nom;
        }
        return noms;
    };
    if (!ALigne.EstGroupe) {
        const String tlx = ALigne.NoStructureGEP ? classesTlx(ALigne.NoStructureGEP) : String();
        if (tlx.empty() || AnsiCompareText(tlx, ALigne.NomExporteGEP) == 0) return String();
        return ALigne.NomExporteGEP + u" " + Format(u"(Correspond à la classe Tlx : %s)", tlx);
    }
    String gep, tlx;
    for (const uint32_t d : ALigne.ClassesConcernees) {
        gep += (gep.empty() ? u"" : u", ") + NomDivisionSTS(FBase, d);
        const String t = classesTlx(d);
        if (!t.empty()) tlx += (tlx.empty() ? u"" : u", ") + t;
    }
    String hint = u"Elèves issus de " + gep;
    if (!tlx.empty() && AnsiCompareText(tlx, gep) != 0)
        hint += u" " + Format(u"(Correspondent respectivement aux classes Tlx : %s)", tlx);
    return hint;
}

} // namespace echange_national
