#include "exchange/echangenational/base/AuxImportExport.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "engine/client/RoutinesClient.h"
#include "foundation/rtl/Format.h"
#include "queries/cours/RequetesCours.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/mirrors/TableBrv_ModaliteGEP.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace echange_national {

namespace {

TypeDomaine Actives(TBaseXiBrv* ABase) {
    return ABase->ParametresAnnee()->DomaineAnnee();
}

bool LireCours(TBaseXiBrv* ABase, uint32_t ACours, TypeCours& ARecord) {
    return ACours != 0 && ABase->XiCours()->TryLireArticle(ACours, ARecord);
}

// The course's links of a kind, in the link table's order; with ADomaine, those meeting it.
std::vector<TypeRelationCoursRessource> Liens(TBaseXiBrv* ABase, uint32_t ACours, TypeGenreRessource AGenre,
                                              const TypeDomaine* ADomaine = nullptr) {
    std::vector<TypeRelationCoursRessource> liens;
    TXiRelationCoursRessource* table = ABase->XiRelationCoursRessource();
    for (const uint32_t l : table->NumerosRelationsDuCoursParGenre(ACours, AGenre)) {
        const TypeRelationCoursRessource& r = table->GetArticleExistant(l)->Contenu();
        if (!ADomaine || !(r.DomaineRelation * *ADomaine).EstVide()) liens.push_back(r);
    }
    return liens;
}

bool MemeReel(double A, double B) {
    return std::abs(A - B) <= 1e-9 * std::max(1.0, std::max(std::abs(A), std::abs(B)));
}

// The base's default weighting, one marked as coming from the national system, or one of the
// same coefficient as such a weighting.
bool PonderationValide(TBaseXiBrv* ABase, uint32_t APonderation) {
    TXiPonderation* ponderations = ABase->XiPonderation();
    if (APonderation == 0 || APonderation == ponderations->NumeroPonderationStandard()) return true;
    TypePonderation p;
    if (!ponderations->TryLireArticle(APonderation, p)) return true;
    if (p.DepuisSTSWEB) return true;
    const double coefficient = ponderations->Coefficient(APonderation);
    for (auto q = ponderations->GetEnumerator(); q.Suivant();)
        if (q.Article().DepuisSTSWEB && MemeReel(ponderations->Coefficient(q.Numero()), coefficient)) return true;
    return false;
}

double Numerateur(TBaseXiBrv* ABase, uint32_t APonderation) {
    TypePonderation p;
    return APonderation != 0 && ABase->XiPonderation()->TryLireArticle(APonderation, p) ? p.Numerateur : 1;
}

bool ClasseDeLEtablissement(TBaseXiBrv* ABase, uint32_t AClasse, uint32_t AEtablissement) {
    TypeClasse c;
    return ABase->XiClasse()->TryLireArticle(AClasse, c) && c.NumeroEtablissementBase == AEtablissement;
}

// The course has weeks without pupils: its potential weeks minus those of its classes and parts.
bool SansEleves(TBaseXiBrv* ABase, const TypeCours& ACours, uint32_t ANumero) {
    TypeDomaine reste = ACours.DomainePotentiel;
    for (TypeGenreRessource genre : {Classe, PartieDivision})
        for (const TypeRelationCoursRessource& l : Liens(ABase, ANumero, genre)) reste = reste - l.DomaineRelation;
    return !reste.EstVide();
}

bool ConcerneEtablissement(TBaseXiBrv* ABase, uint32_t ACours, uint32_t AEtablissement) {
    for (const uint32_t classe : ABase->RequetesCours()->ClassesDuCours(ACours, CDomainePlein))
        if (ClasseDeLEtablissement(ABase, classe, AEtablissement)) return true;
    return false;
}

bool AutreEtablissement(TBaseXiBrv* ABase, const TypeCours& ACours, uint32_t ANumero, uint32_t AEtablissement) {
    // A child without pupils or classes is judged as its father.
    if (ACours.Parente == CoursFils && SansEleves(ABase, ACours, ANumero) &&
        ABase->RequetesCours()->ClassesDuCours(ANumero, ACours.DomainePotentiel).Count() == 0) {
        TypeCours pere;
        if (ACours.NumeroCoursPere != ANumero && LireCours(ABase, ACours.NumeroCoursPere, pere))
            return AutreEtablissement(ABase, pere, ACours.NumeroCoursPere, AEtablissement);
    }
    return !ConcerneEtablissement(ABase, ANumero, AEtablissement);
}

// Two teacher links share a week: one link's weeks meet the union of those before it.
bool ProfesseursSimultanes(TBaseXiBrv* ABase, uint32_t ACours) {
    TypeDomaine vus;
    for (const TypeRelationCoursRessource& l : Liens(ABase, ACours, Professeur)) {
        if (!(l.DomaineRelation * vus).EstVide()) return true;
        vus = vus + l.DomaineRelation;
    }
    return false;
}

TypeDiagnosticsExportCours Diagnostics(TBaseXiBrv* ABase, uint32_t ACours, uint32_t AEtablissement,
                                       TypeDiagnosticsExportCours AVoulus, bool AAvecStructures) {
    TypeCours c;
    if (!LireCours(ABase, ACours, c)) return 0;
    TypeDiagnosticsExportCours d = 0;
    const auto voulu = [&](TypeDiagnostiqueExportCours AD) { return (AVoulus & Diagnostic(AD)) != 0; };
    const bool pere = c.Parente == CoursPere;
    if (voulu(decCoursPere) && pere) d |= Diagnostic(decCoursPere);
    const bool autreEtablissement = AEtablissement != 0 && (voulu(decAutreEtablissement) || voulu(decMEFNonConforme)) &&
                                    AutreEtablissement(ABase, c, ACours, AEtablissement);
    if (voulu(decAutreEtablissement) && autreEtablissement) d |= Diagnostic(decAutreEtablissement);
    if ((voulu(decCoursComplexe) || voulu(decCoursCoEnseignement)) && !pere && ProfesseursSimultanes(ABase, ACours)) {
        TypeCoursCoEnseignement genre;
        const bool coEnseignement =
            TImportExport_Base::LeCoursCourantEstUnCoursDeCoEnseignement(ABase, ACours, AAvecStructures, genre);
        if (coEnseignement && voulu(decCoursCoEnseignement)) d |= Diagnostic(decCoursCoEnseignement);
        if (!coEnseignement && voulu(decCoursComplexe)) d |= Diagnostic(decCoursComplexe);
    }
    if (voulu(decSansEleves) && SansEleves(ABase, c, ACours)) d |= Diagnostic(decSansEleves);
    if (voulu(decPonderationNulle) || voulu(decPonderationInvalide)) {
        EnumTypeMauvaisePonderation cause;
        if (TImportExport_Base::LeCoursCourantUtiliseAuMoinsUnTauxDePonderationNonIssuDeSTSWEB(ABase, ACours, cause)) {
            if (cause == TMP_NULLE && voulu(decPonderationNulle)) d |= Diagnostic(decPonderationNulle);
            if (cause == TMP_INVALIDE && voulu(decPonderationInvalide)) d |= Diagnostic(decPonderationInvalide);
        }
    }
    // Every election modality is tried, and the national links of the class's division count as well as
    // the base's own; a course of another establishment is left to that establishment's export.
    if (voulu(decMEFNonConforme) && !autreEtablissement && CoursAUneMatiereSansRelationMEF(ABase, ACours, true, true))
        d |= Diagnostic(decMEFNonConforme);
    String code;
    if (voulu(decCoursModaliteDifferente) && !pere &&
        !TImportExport_Base::CodeModaliteGEPCorrespondanteIdentique(ABase, c.NumeroModalite, code))
        d |= Diagnostic(decCoursModaliteDifferente);
    if (voulu(decCoursServiceDureeNulle) && !pere &&
        ABase->RequetesCours()->NombreSemainesDuCours(c, Actives(ABase)) == 0)
        d |= Diagnostic(decCoursServiceDureeNulle);
    if (voulu(decNonExportManuel) && c.StatutExportationSTSWEB == SESTS_ManuelNonExporter)
        d |= Diagnostic(decNonExportManuel);
    if (voulu(decPasDeProf) && Liens(ABase, ACours, Professeur).empty()) d |= Diagnostic(decPasDeProf);
    return d;
}

// The national modality of the course's modality code, or the national "CG"; 0 when none.
uint32_t ModaliteGEPCorrespondante(TBaseXiBrv* ABase, uint32_t AModalite, bool& AMemeCode) {
    AMemeCode = false;
    TypeModalite m;
    if (AModalite == 0 || !ABase->XiModalite()->TryLireArticle(AModalite, m)) return 0;
    if (const uint32_t meme = ABase->XiModaliteGEP()->ChercherParCode(m.Code)) {
        AMemeCode = true;
        return meme;
    }
    return ABase->XiModaliteGEP()->ChercherParCode(u"CG");
}

EnumStatutExportCours Statut(TypeDiagnosticsExportCours ADiagnostics, TypeDiagnosticsExportCours& AOut) {
    const TypeDiagnosticsExportCours bloquants = Diagnostic(decCoursComplexe) | Diagnostic(decSansEleves) |
                                                 Diagnostic(decPonderationInvalide) |
                                                 Diagnostic(decCoursServiceDureeNulle);
    const TypeDiagnosticsExportCours ignores = Diagnostic(decPonderationNulle) | Diagnostic(decNonExportManuel);
    if (ADiagnostics & bloquants) {
        AOut = ADiagnostics & bloquants;
        return SEC_NONEXPORTABLE;
    }
    if (ADiagnostics & ignores) {
        AOut = ADiagnostics & ignores;
        return SEC_AIGNORER;
    }
    AOut = ADiagnostics;
    return ADiagnostics ? SEC_EXPORTABLEAVECWARNING : SEC_EXPORTABLE;
}

} // namespace

bool TImportExport_Base::CoursExportePourSTS(TBaseXiBrv* ABase, uint32_t ACours) {
    TypeCours c;
    if (!LireCours(ABase, ACours, c)) return false;
    const double coefficient = c.NumeroPonderation == 0 ? 1 : ABase->XiPonderation()->Coefficient(c.NumeroPonderation);
    return c.StatutCours == EnseignementNormal && c.StatutExportationSTSWEB != SESTS_ManuelNonExporter &&
           coefficient > 0;
}

TypeDiagnosticsExportCours TImportExport_Base::DiagnostiquesExportCoursCourant(TBaseXiBrv* ABase, uint32_t ACours,
                                                                             uint32_t AEtablissement,
                                                                             TypeDiagnosticsExportCours AVoulus,
                                                                             bool AAvecStructures) {
    return Diagnostics(ABase, ACours, AEtablissement, AVoulus, AAvecStructures);
}

void TImportExport_Base::MessageDiagnostiqueExportCours(TypeDiagnostiqueExportCours ADiagnostic, TypeImportExport AMode,
                                                        String& ATexte) {
    const String systeme = AMode == IE_PROECO ? u"PROECO" : u"STSWEB";
    switch (ADiagnostic) {
    case decCoursPere:
        ATexte = u"Seules les séances d'enseignements sont exportées.\r\nDéployez le cours pour connaître le détail du "
                 u"diagnostic.";
        break;
    case decAutreEtablissement: ATexte = u"Ce cours concerne un autre établissement"; break;
    case decCoursComplexe:
        ATexte = Format(u"Ce cours contient plusieurs professeurs mais n'est pas considéré comme un cours de "
                        u"co-enseignement par %s.",
                        systeme);
        break;
    case decSansEleves: ATexte = u"Ce cours n'a pas d'élève"; break;
    case decPonderationNulle: ATexte = u"Ce cours à une pondération nulle"; break;
    case decPonderationInvalide:
        ATexte = Format(u"Le coefficient de pondération de ce cours n'est pas conforme à %s", systeme);
        break;
    case decMEFNonConforme: ATexte = u"Ce cours ne respecte pas les MEF de la classe"; break;
    case decCoursCoEnseignement: ATexte = u"Ce cours est exporté en tant que co-enseignement"; break;
    case decCoursModaliteDifferente: ATexte = u"Ce cours est exporté avec la modalité CG"; break;
    case decCoursServiceDureeNulle: ATexte = u"Ce cours n'a aucune semaine travaillée"; break;
    case decNonExportManuel: ATexte = u"Ce cours a été marqué manuellement \"à ne pas exporter\""; break;
    case decPasDeProf: ATexte = u"Ce cours n'a pas de professeur"; break;
    }
}

EnumStatutExportCours TImportExport_Base::StatutGeneralExportCoursCourant(TBaseXiBrv* ABase, uint32_t ACours,
                                                                          TypeDiagnosticsExportCours& ADiagnostics) {
    // The structures count unless the course is a plain co-teaching course.
    TypeCours c;
    const bool structures = !(LireCours(ABase, ACours, c) && c.EstUnCoursDeCoEnseignement());
    return Statut(Diagnostics(ABase, ACours, 0, TousDiagnosticsExportCours, structures), ADiagnostics);
}

EnumStatutExportCours TImportExport_Base::StatutExportCoursCourantPourAffichage(TBaseXiBrv* ABase, uint32_t ACours,
                                                                                TypeDiagnosticsExportCours& ADiagnostics) {
    EnumStatutExportCours statut = StatutGeneralExportCoursCourant(ABase, ACours, ADiagnostics);
    TypeCours c;
    if (!LireCours(ABase, ACours, c) || c.Parente != CoursPere) return statut;
    ADiagnostics |= Diagnostic(decCoursPere);
    for (auto p = ABase->XiCours()->GetEnumerator(); p.Suivant();) {
        if (p.Numero() == ACours || p.Article().Parente != CoursFils || p.Article().NumeroCoursPere != ACours) continue;
        TypeDiagnosticsExportCours fils = 0;
        const EnumStatutExportCours s = StatutGeneralExportCoursCourant(ABase, p.Numero(), fils);
        ADiagnostics |= fils;
        statut = std::max(statut, s);
    }
    return statut;
}

bool TImportExport_Base::LeCoursCourantUtiliseAuMoinsUnTauxDePonderationNonIssuDeSTSWEB(
    TBaseXiBrv* ABase, uint32_t ACours, EnumTypeMauvaisePonderation& ACause) {
    ACause = TMP_OK;
    TypeCours c;
    if (!LireCours(ABase, ACours, c)) return false;
    std::vector<uint32_t> ponderations;
    for (const TypeRelationCoursRessource& l : Liens(ABase, ACours, Professeur))
        ponderations.push_back(l.NumeroPonderation != 0 ? l.NumeroPonderation : c.NumeroPonderation);
    if (ponderations.empty()) ponderations.push_back(c.NumeroPonderation);
    for (const uint32_t p : ponderations)
        if (!PonderationValide(ABase, p)) {
            ACause = Numerateur(ABase, p) == 0 ? TMP_NULLE : TMP_INVALIDE;
            return true;
        }
    return false;
}

bool TImportExport_Base::LeCoursCourantEstComposeDUnSeulGroupe(TBaseXiBrv* ABase, uint32_t ACours) {
    const TypeDomaine actives = Actives(ABase);
    if (Liens(ABase, ACours, Groupe, &actives).size() != 1) return false;
    std::set<std::pair<int32_t, uint32_t>> composition;
    for (TypeGenreRessource genre : {Classe, PartieDivision})
        for (const TypeRelationCoursRessource& l : Liens(ABase, ACours, genre, &actives))
            composition.emplace(int32_t(genre), l.NumeroRessource);
    TXiRelationGroupeComposante* composantes = ABase->XiRelationGroupeComposante();
    TXiRelationCoursRessource* liens = ABase->XiRelationCoursRessource();
    for (auto g = ABase->XiGroupe()->GetEnumerator(); g.Suivant();) {
        std::set<std::pair<int32_t, uint32_t>> sienne;
        for (const TypeGenreRessourceEtNumero& c : composantes->ComposantesDuGroupe(g.Numero()))
            sienne.emplace(int32_t(c.Genre), c.Numero);
        if (sienne != composition) continue;
        for (const uint32_t l : liens->NumerosRelationsDeLaRessource(g.Numero(), Groupe)) {
            const TypeRelationCoursRessource& r = liens->GetArticleExistant(l)->Contenu();
            if (r.NumeroCours != ACours && !(r.DomaineRelation * actives).EstVide()) return true;
        }
    }
    return false;
}

bool TImportExport_Base::CodeModaliteGEPCorrespondanteIdentique(TBaseXiBrv* ABase, uint32_t AModalite,
                                                                String& ACode) {
    ACode.clear();
    TypeModalite m;
    if (AModalite == 0 || !ABase->XiModalite()->TryLireArticle(AModalite, m)) return false;
    if (ABase->XiModaliteGEP()->ChercherParCode(m.Code) != 0) {
        ACode = m.Code;
        return true;
    }
    if (ABase->XiModaliteGEP()->ChercherParCode(u"CG") != 0) ACode = u"CG";
    return false;
}

bool TImportExport_Base::ModaliteGEPCorrespondanteAutoriseLeCoEnseignement(TBaseXiBrv* ABase, uint32_t AModalite) {
    bool memeCode;
    const uint32_t g = ModaliteGEPCorrespondante(ABase, AModalite, memeCode);
    return g != 0 && ABase->XiModaliteGEP()->GetArticleExistant(g)->Contenu().CoEns;
}

bool TImportExport_Base::LeCoursCourantEstUnCoursDeCoEnseignement(TBaseXiBrv* ABase, uint32_t ACours,
                                                                  bool AAvecStructures, TypeCoursCoEnseignement& AGenre) {
    AGenre = CCE_NProfs1Matiere;
    TypeCours c;
    if (!LireCours(ABase, ACours, c) || !ModaliteGEPCorrespondanteAutoriseLeCoEnseignement(ABase, c.NumeroModalite))
        return false;
    const TypeDomaine actives = Actives(ABase);
    if (AAvecStructures && !LeCoursCourantEstComposeDUnSeulGroupe(ABase, ACours) &&
        Liens(ABase, ACours, Classe, &actives).size() + Liens(ABase, ACours, PartieDivision, &actives).size() != 1)
        return false;
    if (uint32_t(c.ModeRepartition) != 0) return false;
    const std::vector<TypeRelationCoursRessource> professeurs = Liens(ABase, ACours, Professeur);
    if (professeurs.size() < 2) return false;
    std::set<uint32_t> matieres;
    const uint32_t vide = ABase->XiMatiere()->NumeroMatiereVide();
    for (const TypeRelationCoursRessource& l : professeurs)
        if (l.NumeroMatiere != 0 && l.NumeroMatiere != vide) matieres.insert(l.NumeroMatiere);
    if (matieres.empty()) return true;
    AGenre = CCE_NProfsNMatieres;
    return matieres.size() == professeurs.size();
}

bool TImportExport_Base::LaMatiereNumeroEstUtiliseeDansUnCoursExportePourSTS(TBaseXiBrv* ABase, uint32_t AMatiere,
                                                                            uint32_t AEtablissement) {
    // The courses of the subject: its own subject or a teacher link's.
    for (auto p = ABase->XiCours()->GetEnumerator(); p.Suivant();) {
        const TypeCours& c = p.Article();
        if (c.Parente == CoursPere || !CoursExportePourSTS(ABase, p.Numero())) continue;
        bool matiere = c.NumeroMatiere == AMatiere;
        for (const TypeRelationCoursRessource& l : Liens(ABase, p.Numero(), Professeur))
            matiere |= l.NumeroMatiere == AMatiere;
        if (matiere && (AEtablissement == 0 || ConcerneEtablissement(ABase, p.Numero(), AEtablissement))) return true;
    }
    return false;
}

bool TImportExport_Base::LeProfesseurNumeroEstUtiliseDansUnCoursExportePourSTS(TBaseXiBrv* ABase,
                                                                              uint32_t AProfesseur,
                                                                              uint32_t AEtablissement) {
    if (!ABase->XiProfesseur()->EstProfesseurNonReserve(AProfesseur)) return false;
    TXiRelationCoursRessource* liens = ABase->XiRelationCoursRessource();
    for (const uint32_t l : liens->NumerosRelationsDeLaRessource(AProfesseur, Professeur)) {
        const uint32_t cours = liens->GetArticleExistant(l)->Contenu().NumeroCours;
        if (CoursExportePourSTS(ABase, cours) &&
            (AEtablissement == 0 || ConcerneEtablissement(ABase, cours, AEtablissement)))
            return true;
    }
    return false;
}

bool TImportExport_Base::LaClasseNumeroEstUtiliseeDansUnCoursExportePourSTS(TBaseXiBrv* ABase, uint32_t AClasse) {
    TXiRelationCoursRessource* liens = ABase->XiRelationCoursRessource();
    std::vector<std::pair<TypeGenreRessource, uint32_t>> ressources{{Classe, AClasse}};
    for (auto p = ABase->XiPartieDeClasse()->GetEnumerator(); p.Suivant();)
        if (p.Article().NumeroClasse == AClasse) ressources.emplace_back(PartieDivision, p.Numero());
    for (const auto& [genre, ressource] : ressources)
        for (const uint32_t l : liens->NumerosRelationsDeLaRessource(ressource, genre))
            if (CoursExportePourSTS(ABase, liens->GetArticleExistant(l)->Contenu().NumeroCours)) return true;
    return false;
}

void TImportExport_Base::ListeCoursFilsAExporter(TBaseXiBrv* ABase, uint32_t AEtablissement,
                                                 std::vector<uint32_t>& AListe) {
    AListe.clear();
    for (auto p = ABase->XiCours()->GetEnumerator(); p.Suivant();) {
        const TypeCours& c = p.Article();
        if (c.StatutCours == EnseignementNormal && c.Parente == CoursFils && c.DansDomaine && !c.CoEnseignement &&
            (AEtablissement == 0 || ConcerneEtablissement(ABase, p.Numero(), AEtablissement)))
            AListe.push_back(p.Numero());
    }
}

} // namespace echange_national
