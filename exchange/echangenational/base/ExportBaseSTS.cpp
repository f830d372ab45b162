#include "exchange/echangenational/base/ExportBaseSTS.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "exchange/echangenational/CertificatSynchro.h"
#include "exchange/echangenational/base/AuxImportExport.h"
#include "exchange/echangenational/base/OperationsBaseSTS.h"
#include "exchange/echangenational/base/OutilsBaseSTS.h"
#include "exchange/exports/GenerationGroupesCours.h"
#include "exchange/nationalbuild/CorrespondancesGEP.h"
#include "exchange/nationalbuild/RecuperationGEP.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/resources/ExtractionCours.h"
#include "engine/occupation/WinEffectif.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Format.h"
#include "foundation/text/Comparaisons.h"
#include "platform/Locale.h"
#include "queries/eleves/RequetesGroupe.h"
#include "queries/etablissement/RequetesEtablissement.h"
#include "queries/etablissement/RequetesStructuresGEP.h"
#include "queries/schema/BaseXiBrv.h"
#include "declarations/classes/ServicesGroupes.h"
#include "tables/common/ServicesBase.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfAHE.h"
#include "tables/people/TableBrv_RelationProfesseurProfesseurGEP.h"
#include "tables/remaining/TableBrv_AHE.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"

#include <set>

namespace echange_national::base_sts {

namespace {

constexpr size_t LongueurNomGroupe = 8;

// Through ASCII, trimmed, blanks collapsed, only letters, digits, blank, "-" and "_", upper case.
String NomGroupeNormalise(const String& ANom) {
    const String ascii =
        Trim(NormaliserChaineSelonMode(ANom, platform::NORM_IGNORECASE | platform::NORM_IGNORENONSPACE));
    String nom;
    for (const char16_t c : ascii) {
        if (c == u' ' && !nom.empty() && nom.back() == u' ') continue;
        const bool garde = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                           c == u' ' || c == u'-' || c == u'_';
        if (garde) nom.push_back(c);
    }
    return UpperCase(nom);
}

} // namespace

String NomGroupeExport(const String& ANomBase, const std::function<bool(const String&)>& ANomGroupeGEPPris,
                       const std::function<bool(const String&)>& ANomDivisionPris,
                       const std::function<bool(const String&)>& ALibre) {
    String nom = NomGroupeNormalise(ANomBase);
    size_t maximum = LongueurNomGroupe;
    char16_t premiere = 0, seconde = 0;
    // Each pass starts from the name the previous one left, prefixes and suffixes included.
    for (;;) {
        if (nom.size() > maximum) nom.resize(maximum);
        if (premiere) nom.push_back(premiere);
        if (seconde) nom.push_back(seconde);
        while (ANomGroupeGEPPris(nom)) nom.insert(nom.begin(), u'_');
        while (ANomDivisionPris(nom)) nom.insert(nom.begin(), u'-');
        if (nom.size() <= LongueurNomGroupe && ALibre(nom)) return nom;
        if (maximum == 0) return nom; // every name of every length is taken: nothing better exists
        if (premiere == 0) {
            premiere = u'A';
            if (maximum == LongueurNomGroupe) --maximum;
        } else if (premiere == u'Z') {
            premiere = 0;
            if (seconde == 0) {
                seconde = u'A';
                --maximum;
            } else if (seconde == u'Z') {
                // Past two letters: one character less and the second letter again from A.
                seconde = u'A';
                --maximum;
            } else {
                ++seconde;
            }
        } else {
            ++premiere;
        }
    }
}

bool DonneesEtablissementConformes(TBaseXiBrv* ABase, uint32_t AEtablissementBase, TypeImportExport AMode,
                                   String& AMessage) {
    AMessage.clear();
    TypeEtablissementBase eb;
    TypeEtablissement e;
    if (!ABase->XiEtablissementBase()->TryLireArticle(AEtablissementBase, eb) ||
        !ABase->RequetesEtablissementBase()->LireEtablissement(AEtablissementBase, e))
        return false;
    const String application = NomLogicielAdministratif(AMode);
    const String crlf = u"\r\n";
    bool conforme = true;
    const int32_t annee = AnneeDebutScolaire(ABase);
    // No imported year (0) never blocks.
    if (eb.AnneeScolaireSconet != 0 && eb.AnneeScolaireSconet != annee) {
        conforme = false;
        AMessage = Format(u"L'année scolaire de votre base Tlx (%d) ne correspond pas à l'année scolaire des données "
                          u"%s importées (%d).%sVous devez vérifier l'année scolaire de votre base Tlx dans "
                          u"Paramètres > Etablissement > Année scolaire.",
                          annee, application, eb.AnneeScolaireSconet, crlf);
    }
    String rne;
    if (e.NumeroRNE.size() != 8)
        rne = Format(u"Le numero de votre établissement Tlx (%s) doit comporter 8 caractères.Vous devez vérifier le "
                     u"numéro de votre établissement dans Paramètres > Etablissement > Identité.",
                     e.NumeroRNE);
    else if (!eb.NumeroRNESconet.empty() && UpperCase(eb.NumeroRNESconet) != UpperCase(e.NumeroRNE))
        rne = Format(u"Le numero de votre établissement Tlx (%s) ne correspond pas au numéro des données %s "
                     u"importées (%s).%sVous devez vérifier le numéro de votre établissement dans Paramètres > "
                     u"Etablissement > Identité.",
                     e.NumeroRNE, application, eb.NumeroRNESconet, crlf);
    if (!rne.empty()) {
        if (!conforme) AMessage += crlf + crlf;
        AMessage += rne;
        conforme = false;
    }
    return conforme;
}

bool MatieresGEPConformesAuxSchemas(TBaseXiBrv* ABase, uint32_t AEtablissementBase) {
    TXiMatiereGEP* matieres = ABase->XiMatiereGEP();
    for (auto p = matieres->GetEnumerator(); p.Suivant();)
        if (p.Article().NumeroEtablissementBase == AEtablissementBase && p.Article().Matricule.size() != 6)
            return false;
    return true;
}

bool MatiereConforme(TBaseXiBrv* ABase, uint32_t AMatiere, uint32_t AEtablissementBase, bool APlusieurs,
                     uint32_t& AMatiereGEP) {
    AMatiereGEP = ABase->XiRelationMatiereMatiereGEP()->MatiereGEPDEtablissement(AMatiere, AEtablissementBase);
    if (!TImportExport_Base::LaMatiereNumeroEstUtiliseeDansUnCoursExportePourSTS(
            ABase, AMatiere, APlusieurs ? AEtablissementBase : 0))
        return true;
    if (AMatiereGEP != 0) return true;
    // The co-teaching subject of a base built from the national system has no national subject.
    TypeEtablissementBase eb;
    TypeMatiere m;
    return ABase->XiEtablissementBase()->TryLireArticle(AEtablissementBase, eb) && eb.OrigineConstruction == OC_STSWEB &&
           ABase->XiMatiere()->TryLireArticle(AMatiere, m) && m.Libelle == u"CoEnseignement" && m.Code == u"COENS";
}

bool ProfesseurConforme(TBaseXiBrv* ABase, uint32_t AProfesseur, uint32_t AEtablissementBase, bool APlusieurs,
                        bool ATestUtilisation, uint32_t& AProfesseurGEP) {
    AProfesseurGEP =
        ABase->XiRelationProfesseurProfesseurGEP()->ProfesseurGEPDEtablissement(AProfesseur, AEtablissementBase);
    if (ATestUtilisation && !TImportExport_Base::LeProfesseurNumeroEstUtiliseDansUnCoursExportePourSTS(
                                ABase, AProfesseur, APlusieurs ? AEtablissementBase : 0))
        return true;
    return AProfesseurGEP != 0;
}

bool ClasseConforme(TBaseXiBrv* ABase, uint32_t AClasse, uint32_t AEtablissementBase, bool ATestUtilisation,
                    uint32_t& ADivisionGEP) {
    ADivisionGEP = 0;
    TypeClasse c;
    if (!ABase->XiClasse()->TryLireArticle(AClasse, c)) return true;
    ADivisionGEP = c.NumeroDivisionGEP;
    if (ATestUtilisation && !TImportExport_Base::LaClasseNumeroEstUtiliseeDansUnCoursExportePourSTS(ABase, AClasse))
        return true;
    if (c.NumeroEtablissementBase != AEtablissementBase) return true;
    return ADivisionGEP != 0;
}

bool GroupeUtiliseDansUnCoursExporte(TBaseXiBrv* ABase, uint32_t AGroupe, uint32_t AEtablissementBase,
                                     bool APlusieurs) {
    if (APlusieurs && !ABase->RequetesGroupe()->GroupeAvecClasseDeLEtablissement(AGroupe, AEtablissementBase))
        return false;
    TXiRelationCoursRessource* liens = ABase->XiRelationCoursRessource();
    for (const uint32_t l : liens->NumerosRelationsDeLaRessource(AGroupe, Groupe))
        if (TImportExport_Base::CoursExportePourSTS(ABase, liens->GetArticleExistant(l)->Contenu().NumeroCours))
            return true;
    return false;
}

bool ContratGroupeNonConforme(TBaseXiBrv* ABase, uint32_t AGroupe, uint32_t AEtablissementBase, bool APlusieurs,
                              bool ATestUtilisation) {
    if (ATestUtilisation && !GroupeUtiliseDansUnCoursExporte(ABase, AGroupe, AEtablissementBase, APlusieurs))
        return false;
    uint32_t contrat = 0;
    if (ABase->RequetesContrat()->ContratDuGroupe(AGroupe, contrat)) return false;
    if (contrat == 0 || contrat == ABase->XiContrat()->NumeroContratParDefaut()) return true;
    ComPtr<IServiceGroupe> service = ServiceDeListe<IServiceGroupe>(ABase->ListeServices());
    return !service || !Appel([&] { service->ModifierContrat(AGroupe, contrat); });
}

bool VerifierNomGroupe(TBaseXiBrv* ABase, uint32_t AGroupe, uint32_t AEtablissementBase, bool APlusieurs,
                       bool ATestUtilisation, TypeExportGroupes& AExportGroupes, uint32_t& AGroupeGEP) {
    AGroupeGEP = 0;
    TypeGroupe g;
    if (!ABase->XiGroupe()->TryLireArticle(AGroupe, g)) return true;
    if (ATestUtilisation && !GroupeUtiliseDansUnCoursExporte(ABase, AGroupe, AEtablissementBase, APlusieurs))
        return true;
    TXiGroupeGEP* groupesGEP = ABase->XiGroupeGEP();
    TypeGroupeGEP gep;
    if (g.NumeroGroupeGEP != 0 && groupesGEP->TryLireArticle(g.NumeroGroupeGEP, gep) && !gep.Nom.empty()) {
        AExportGroupes[AGroupe] = gep.Nom;
        AGroupeGEP = g.NumeroGroupeGEP;
        return true;
    }
    TXiDivisionGEP* divisions = ABase->XiDivisionGEP();
    // A national group of that name is no obstacle when it is this group's own by composition and
    // no base group has taken it yet.
    const auto groupeGEPPris = [&](const String& ANom) {
        const uint32_t n = groupesGEP->ChercherParEtablissementEtNom(AEtablissementBase, ANom);
        if (n == 0) return false;
        return !(ABase->RequetesStructuresGEP()->GroupeConformeAuGroupeGEP(AGroupe, n) &&
                 ABase->XiGroupe()->NumerosGroupesDuGroupeGEP(n).empty());
    };
    const auto divisionPrise = [&](const String& ANom) {
        return divisions->ChercherParEtablissementPartieEtNom(AEtablissementBase, false, ANom) != 0;
    };
    const auto libre = [&](const String& ANom) {
        for (const auto& [groupe, nom] : AExportGroupes)
            if (groupe != AGroupe && nom == ANom) return false;
        return true;
    };
    const String nom = NomGroupeExport(g.NomTlx, groupeGEPPris, divisionPrise, libre);
    AExportGroupes[AGroupe] = nom;
    return nom == UpperCase(g.NomTlx);
}

int32_t AnneeDebutScolaire(TBaseXiBrv* ABase) {
    int annee = 0, mois = 0, jour = 0;
    DecodeDate(ABase->ParametresAnnee()->PremiereDate(), annee, mois, jour);
    return annee;
}

bool EtablissementSensible(TBaseXiBrv* ABase, uint32_t AEtablissementBase) {
    TypeEtablissementBase eb;
    return ABase->XiEtablissementBase()->TryLireArticle(AEtablissementBase, eb) && eb.Sensible;
}

std::vector<uint32_t> NumerosGroupes(TBaseXiBrv* ABase) {
    std::vector<uint32_t> groupes;
    for (auto p = ABase->XiGroupe()->GetEnumerator(); p.Suivant();) groupes.push_back(p.Numero());
    return groupes;
}

bool GroupeAvecComposante(TBaseXiBrv* ABase, uint32_t AGroupe) {
    return ABase->XiRelationGroupeComposante()->NombreComposantesDuGroupe(AGroupe) > 0;
}

std::vector<TCoursAControler> CoursAControler(TBaseXiBrv* ABase) {
    std::vector<TCoursAControler> cours;
    for (auto p = ABase->XiCours()->GetEnumerator(); p.Suivant();)
        cours.push_back({p.Numero(), p.Article().StatutCours == EnseignementNormal});
    return cours;
}

std::vector<uint32_t> MatieresNonReservees(TBaseXiBrv* ABase) {
    std::vector<uint32_t> matieres;
    const uint32_t reservee = ABase->XiMatiere()->NumeroMatiereVide();
    for (auto p = ABase->XiMatiere()->GetEnumerator(); p.Suivant();)
        if (p.Numero() != reservee) matieres.push_back(p.Numero());
    return matieres;
}

std::vector<uint32_t> ProfesseursNonReserves(TBaseXiBrv* ABase) {
    std::vector<uint32_t> professeurs;
    for (auto p = ABase->XiProfesseur()->GetEnumerator(); p.Suivant();)
        if (ABase->XiProfesseur()->EstProfesseurNonReserve(p.Numero())) professeurs.push_back(p.Numero());
    return professeurs;
}

std::vector<uint32_t> ClassesNonReservees(TBaseXiBrv* ABase) {
    std::vector<uint32_t> classes;
    const uint32_t reservee = ABase->XiClasse()->NumeroClasseVide();
    for (auto p = ABase->XiClasse()->GetEnumerator(); p.Suivant();)
        if (p.Numero() != reservee) classes.push_back(p.Numero());
    return classes;
}

TNombresConformite NombresConformite(TBaseXiBrv* ABase) {
    return {int32_t(ABase->XiMatiere()->NombreArticles()) - 1, int32_t(ABase->XiProfesseur()->NombreArticles()) - 2,
            int32_t(ABase->XiClasse()->NombreArticles()) - 1};
}

bool AHEDuProfesseurConformes(TBaseXiBrv* ABase, uint32_t AProfesseur) {
    TXiRelationProfAHE* relations = ABase->XiRelationProfAHE();
    for (const uint32_t r : relations->NumerosAHEDeProfesseur(AProfesseur)) {
        const TypeRelationProfAHE& relation = relations->GetArticleExistant(r)->Contenu();
        TypeAHE ahe;
        if (!ABase->XiAHE()->TryLireArticle(relation.NumeroAHE, ahe)) continue;
        if (relation.DureeAHE > 0 && ahe.Genre == Etablissement && !(ahe.DepuisGEP && !ahe.Code.empty()))
            return false;
    }
    return true;
}

int32_t EffectifGroupe(TBaseXiBrv* ABase, uint32_t AGroupe) {
    if (BaseXiMoteur() == ABase) return EffectifRessource(Groupe, AGroupe, false, 0);
    TypeGroupe g;
    return ABase->XiGroupe()->TryLireArticle(AGroupe, g) ? int32_t(g.Effectif) : 0;
}

String NomTlxGroupe(TBaseXiBrv* ABase, uint32_t AGroupe) {
    TypeGroupe g;
    return ABase->XiGroupe()->TryLireArticle(AGroupe, g) ? g.NomTlx : String();
}

bool GroupeAvecGroupeGEPNomme(TBaseXiBrv* ABase, uint32_t AGroupe) {
    TypeGroupe g;
    TypeGroupeGEP gep;
    return ABase->XiGroupe()->TryLireArticle(AGroupe, g) && g.NumeroGroupeGEP != 0 &&
           ABase->XiGroupeGEP()->TryLireArticle(g.NumeroGroupeGEP, gep) && !gep.Nom.empty();
}

String NomFichierExport(TBaseXiBrv* ABase, uint32_t AEtablissementBase, TypeImportExport AMode) {
    return Format(u"TLX_vers_%s_%s_%d.xml", String(AMode == IE_PROECO ? u"PROECO" : u"STS"),
                  ABase->RequetesEtablissementBase()->NumeroRNE(AEtablissementBase), AnneeDebutScolaire(ABase));
}

String ClePreferenceExport(TBaseXiBrv* ABase, uint32_t AEtablissementBase) {
    return Format(u"Export STSWEB %s", ABase->RequetesEtablissementBase()->NumeroRNE(AEtablissementBase));
}

std::optional<TCertificatSynchro> CertificatClient(TBaseXiBrv* ABase, uint32_t AEtablissementBase, TDateTime AMaintenant,
                                                   TypeErreursCertificatSynchro& AErreurs, String& AUrlSynchro) {
    AErreurs = {};
    AUrlSynchro.clear();
    std::optional<TCertificatSynchro> certificat = CertificatStocke(ABase, AEtablissementBase);
    if (!certificat) {
        AErreurs.Inclure(ECS_Absent);
        return std::nullopt;
    }
    if (!TCertificatsSynchroSconet::VerifierCertificat(*certificat, NumeroRNE(ABase, AEtablissementBase), AMaintenant,
                                                      AErreurs, AUrlSynchro))
        return std::nullopt;
    return certificat;
}

std::optional<TCertificatSynchro> CertificatStocke(TBaseXiBrv* ABase, uint32_t AEtablissementBase) {
    TypeEtablissementBase eb;
    if (!ABase->XiEtablissementBase()->TryLireArticle(AEtablissementBase, eb) || eb.CertificatSynchroSconetChiffre.empty())
        return std::nullopt;
    return TCertificatsSynchroSconet::DechiffrerCertificat(eb.CertificatSynchroSconetChiffre,
                                                          eb.MotDePasseSynchroSconet.EnChaine());
}

String NumeroRNE(TBaseXiBrv* ABase, uint32_t AEtablissementBase) {
    return ABase->RequetesEtablissementBase()->NumeroRNE(AEtablissementBase);
}

TEtatEtablissementExport EtatEtablissementExport(TBaseXiBrv* ABase, uint32_t AEtablissementBase) {
    TEtatEtablissementExport etat;
    etat.AnneeTlx = AnneeDebutScolaire(ABase);
    TypeEtablissementBase eb;
    if (ABase->XiEtablissementBase()->TryLireArticle(AEtablissementBase, eb)) {
        etat.AnneeSTS = eb.AnneeScolaireSconet;
        etat.RNESTS = eb.NumeroRNESconet;
        etat.DateFichiers = eb.DateFichiersSconet;
        etat.Sensible = eb.Sensible;
    }
    TypeEtablissement e;
    if (ABase->RequetesEtablissementBase()->LireEtablissement(AEtablissementBase, e)) etat.RNETlx = e.NumeroRNE;
    TypeEtablissement principal;
    const uint32_t p = ABase->XiEtablissementBase()->TrouverOuCreerEtablissementPrincipal(true);
    if (p && ABase->RequetesEtablissementBase()->LireEtablissement(p, principal)) etat.Prive = principal.Statut == SE_Prive;
    return etat;
}

void ExtraireCoursNonConformes(TBaseXiBrv* ABase, const std::vector<uint32_t>& ACours) {
    if (BaseXiMoteur() != ABase) return;
    const std::set<uint32_t> listes(ACours.begin(), ACours.end());
    std::set<uint32_t> peres;
    for (const TCoursAControler& c : CoursAControler(ABase)) {
        if (!c.EnseignementNormal) continue;
        TypeCours cours;
        if (!ABase->XiCours()->TryLireArticle(c.Numero, cours)) continue;
        const bool extrait = listes.count(c.Numero) > 0;
        if (cours.Parente != CoursFils) ModifierIndicateurCoursEtFils(c.Numero, extrait);
        else if (extrait) peres.insert(cours.NumeroCoursPere);
    }
    for (const uint32_t pere : peres) ModifierIndicateurCoursEtFils(pere, true);
}

void ExtraireGroupesNonConformes(TBaseXiBrv* ABase, const std::vector<uint32_t>& AGroupes) {
    if (BaseXiMoteur() != ABase) return;
    TypeEnsembleCardinal groupes;
    groupes.Add(std::span<const uint32_t>(AGroupes));
    ExtraireGroupes(groupes);
}

void PreTraitementExport(TBaseXiBrv* ABase, bool AGroupesSeuls, bool APlusieurs, uint32_t AEtablissementBase) {
    // The replacement works on the engine's open base only and does nothing otherwise.
    if (BaseXiMoteur() == ABase) {
        GenererGroupesDesCoursFils(0);
        GenererGroupesDesCours(true, false, APlusieurs ? AEtablissementBase : 0);
    }
    TRecuperationGEP& recuperation = RecuperationGEP();
    recuperation.Mode = {MRG_EtablirCorrespondances};
    recuperation.EtablissementsATraiter.reset();
    if (!AGroupesSeuls) {
        CalculerEffectifs(true);
        CorrespondancesMEF(ABase);
        CorrespondancesProfesseurs(ABase);
        CorrespondancesMatieres(ABase);
    }
    CorrespondancesClasses(ABase);
    for (const uint32_t groupe : NumerosGroupes(ABase)) CorrespondanceGroupe(ABase, groupe);
}

} // namespace echange_national::base_sts
