#include "exchange/echangenational/ControlesExportSTS.h"

#include "exchange/echangenational/ImportExportSTS.h"
#include "exchange/echangenational/base/ExportBaseSTS.h"
#include "exchange/echangenational/base/OperationsBaseSTS.h"
#include "foundation/rtl/Format.h"

#include <cmath>

namespace echange_national {

namespace {

bool Contient(TypeDiagnosticsExportCours ADiagnostics, TypeDiagnostiqueExportCours ADiagnostic) {
    return (ADiagnostics & Diagnostic(ADiagnostic)) != 0;
}

} // namespace

void TControlesExportSTS::Avancer(size_t AIndice, size_t ANombre, int32_t AJauge) {
    const int32_t pourcentage = ANombre == 0 ? 100 : int32_t(std::lround(double(AIndice) * 100.0 / double(ANombre)));
    if (AJauge >= 0) {
        if (ProgressionConformite) ProgressionConformite(AJauge, pourcentage);
    } else if (Progression) {
        Progression(pourcentage);
    }
}

bool TControlesExportSTS::ControlerCours() {
    TBaseXiBrv* base = FControleur.Base();
    FControleur.PreTraitementExportationSTSWEB(false);
    FCoursNonConformes.clear();
    const auto cours = base_sts::CoursAControler(base);
    const uint32_t etablissement = FControleur.FPlusieursEtablissements ? FControleur.FNumeroEtablissementBase : 0;
    const TypeDiagnosticsExportCours voulus =
        TousDiagnosticsExportCours & ~(Diagnostic(decCoursPere) | Diagnostic(decMEFNonConforme));
    const TypeDiagnosticsExportCours bloquants = Diagnostic(decCoursPere) | Diagnostic(decCoursComplexe) |
                                                 Diagnostic(decSansEleves) | Diagnostic(decPonderationInvalide) |
                                                 Diagnostic(decCoursServiceDureeNulle);
    for (size_t k = 0; k < cours.size(); ++k) {
        Avancer(k + 1, cours.size());
        if (!cours[k].EnseignementNormal) continue;
        const TypeDiagnosticsExportCours d =
            TImportExport_Base::DiagnostiquesExportCoursCourant(base, cours[k].Numero, etablissement, voulus, true);
        // A course of another establishment, or kept out by hand, is none of this export's business.
        if (Contient(d, decAutreEtablissement) || Contient(d, decNonExportManuel)) continue;
        if (d & bloquants) FCoursNonConformes.push_back(cours[k].Numero);
        if (Contient(d, decPonderationInvalide))
            FControleur.AddWarning(WDIS_TauxPonderationNonIssuDeSTSWEB);
        else if (Contient(d, decPonderationNulle))
            FControleur.AddWarning(WDIS_TauxPonderationNulle);
    }
    if (FCoursNonConformes.empty()) return true;
    FResultat.Nombre = int32_t(FCoursNonConformes.size());
    FResultat.Texte = Format(u"Votre base comporte %d cours non transférables dans %s.", FResultat.Nombre,
                             base_sts::NomLogicielAdministratif(FControleur.FModeImportExport));
    return false;
}

bool TControlesExportSTS::ControlerConformite() {
    TBaseXiBrv* base = FControleur.Base();
    const base_sts::TNombresConformite nombres = base_sts::NombresConformite(base);
    FMatieresNonConformes.clear();
    FProfesseursNonConformes.clear();
    FClassesNonConformes.clear();
    uint32_t national = 0;
    const auto matieres = base_sts::MatieresNonReservees(base);
    for (size_t k = 0; k < matieres.size(); ++k) {
        Avancer(k + 1, size_t(std::max(nombres.Matieres, 1)), 0);
        if (!FControleur.LaMatiereCouranteEstConforme(matieres[k], national))
            FMatieresNonConformes.push_back(matieres[k]);
    }
    const auto professeurs = base_sts::ProfesseursNonReserves(base);
    for (size_t k = 0; k < professeurs.size(); ++k) {
        Avancer(k + 1, size_t(std::max(nombres.Professeurs, 1)), 1);
        if (!FControleur.LeProfesseurCourantEstConforme(professeurs[k], true, national))
            FProfesseursNonConformes.push_back(professeurs[k]);
    }
    const auto classes = base_sts::ClassesNonReservees(base);
    for (size_t k = 0; k < classes.size(); ++k) {
        Avancer(k + 1, size_t(std::max(nombres.Classes, 1)), 2);
        if (!FControleur.LaClasseCouranteEstConforme(classes[k], true, national))
            FClassesNonConformes.push_back(classes[k]);
    }
    FResultat.Nombre =
        int32_t(FMatieresNonConformes.size() + FProfesseursNonConformes.size() + FClassesNonConformes.size());
    if (FResultat.Nombre == 0) return true;
    FResultat.Texte = u"Procédure stoppée!\r\nDes données Tlx n'ont pas de correspondants dans STSWEB,";
    return false;
}

bool TControlesExportSTS::ControlerAHE() {
    TBaseXiBrv* base = FControleur.Base();
    FProfesseursNonConformes.clear();
    const auto professeurs = base_sts::ProfesseursNonReserves(base);
    const size_t nombre = size_t(std::max(base_sts::NombresConformite(base).Professeurs, 1));
    for (size_t k = 0; k < professeurs.size(); ++k) {
        Avancer(k + 1, nombre);
        if (!base_sts::AHEDuProfesseurConformes(base, professeurs[k])) {
            FControleur.AddWarning(WDIS_ARENonConformes);
            FProfesseursNonConformes.push_back(professeurs[k]);
        }
    }
    if (FProfesseursNonConformes.empty()) return true;
    FResultat.Nombre = int32_t(FProfesseursNonConformes.size());
    FResultat.Texte =
        Format(u"Votre base comporte %d professeurs avec des AHEs non conformes.", FResultat.Nombre);
    FGroupeTravailExtraction = u"TLXANNUEL";
    return false;
}

bool TControlesExportSTS::ControlerMEF() {
    TBaseXiBrv* base = FControleur.Base();
    FCoursNonConformes.clear();
    const auto cours = base_sts::CoursAControler(base);
    const uint32_t etablissement = FControleur.FPlusieursEtablissements ? FControleur.FNumeroEtablissementBase : 0;
    const TypeDiagnosticsExportCours voulus =
        Diagnostic(decAutreEtablissement) | Diagnostic(decMEFNonConforme) | Diagnostic(decNonExportManuel);
    size_t k = 0;
    for (const base_sts::TCoursAControler& c : cours) {
        if (!c.EnseignementNormal) continue;
        Avancer(++k, cours.size());
        const TypeDiagnosticsExportCours d =
            TImportExport_Base::DiagnostiquesExportCoursCourant(base, c.Numero, etablissement, voulus, true);
        if (Contient(d, decAutreEtablissement) || Contient(d, decNonExportManuel)) continue;
        if (Contient(d, decMEFNonConforme)) {
            FCoursNonConformes.push_back(c.Numero);
            FControleur.AddWarning(WDIS_CoursNonConformesAuxMEF);
        }
    }
    if (FCoursNonConformes.empty()) return true;
    FResultat.Nombre = int32_t(FCoursNonConformes.size());
    FResultat.Texte = Format(u"Votre base comporte %d cours non conformes aux MEF.", FResultat.Nombre);
    return false;
}

bool TControlesExportSTS::ControlerGroupes() {
    TBaseXiBrv* base = FControleur.Base();
    const auto groupes = base_sts::NumerosGroupes(base);
    int32_t nombre = 0;
    for (size_t k = 0; k < groupes.size(); ++k) {
        Avancer(k + 1, groupes.size());
        uint32_t national = 0;
        if (!FControleur.VerifierNomGroupeCourant(groupes[k], true, national))
            ++nombre;
        else if (base_sts::EffectifGroupe(base, groupes[k]) > 99)
            ++nombre;
    }
    if (nombre == 0) return true;
    FResultat.Nombre = nombre;
    FResultat.Texte = Format(u"Nombre de groupe modifiés : %d", nombre);
    return false;
}

bool TControlesExportSTS::ControlerContrats() {
    TBaseXiBrv* base = FControleur.Base();
    FGroupesNonConformes.clear();
    const auto groupes = base_sts::NumerosGroupes(base);
    for (size_t k = 0; k < groupes.size(); ++k) {
        Avancer(k + 1, groupes.size());
        if (FControleur.LeContratDuGroupeCourantEstNonConforme(groupes[k], true))
            FGroupesNonConformes.push_back(groupes[k]);
    }
    if (FGroupesNonConformes.empty()) return true;
    FResultat.Nombre = int32_t(FGroupesNonConformes.size());
    FResultat.Texte = Format(u"Votre base comporte %d groupes non conformes.", FResultat.Nombre);
    return false;
}

std::vector<TLigneCorrectionGroupe> TControlesExportSTS::LignesCorrectionGroupes() {
    TBaseXiBrv* base = FControleur.Base();
    std::vector<TLigneCorrectionGroupe> lignes;
    for (const auto& [groupe, nomSTS] : FControleur.FExportGroupes) {
        const String nom = base_sts::NomTlxGroupe(base, groupe);
        if (nom.empty()) continue;
        const int32_t effectif = std::max(base_sts::EffectifGroupe(base, groupe), 0);
        const bool gep = base_sts::GroupeAvecGroupeGEPNomme(base, groupe);
        if (!((!gep && UpperCase(nom) != UpperCase(nomSTS)) || effectif >= 100)) continue;
        lignes.push_back({nom, IntToStr(effectif), nomSTS, effectif < 100 ? IntToStr(effectif) : String(u"99")});
    }
    return lignes;
}

std::pair<String, String> TControlesExportSTS::AdresseExtraction() const {
    String groupe = FGroupeTravailExtraction.empty() ? String(u"GEP") : FGroupeTravailExtraction;
    if (!FMatieresNonConformes.empty()) return {groupe, u"MAT"};
    if (!FProfesseursNonConformes.empty()) return {groupe, u"PROF"};
    if (!FClassesNonConformes.empty()) return {groupe, u"CLA"};
    if (!FGroupesNonConformes.empty()) return {u"TLXANNUEL", u"GROUPE"};
    return {groupe, u"MAT"};
}

} // namespace echange_national
