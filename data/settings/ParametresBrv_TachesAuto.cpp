#include "data/settings/ParametresBrv_TachesAuto.h"

#include "data/settings/OptionsBrivel.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/InformationApplication.h"
#include "foundation/registry/Registre.h"
#include "foundation/serialisation/CustomParametre.h"
#include "foundation/serialisation/DictionnaireParametres.h"
#include "foundation/text/ChainesRessources.h"
#include "host/ParametresProcessus.h"

TLX_CLASS_IMPL(TParametresTachesAuto)

TLX_RESOURCESTRING(ParametresBrv_TachesAuto, RS_Sauvegardes, u"SAUVEGARDES")
TLX_RESOURCESTRING(ParametresBrv_TachesAuto, RS_Archives, u"ARCHIVES")
TLX_RESOURCESTRING(Type_TachesAuto, RS_DestinataireManquant,
                   u"Vous devez spécifier par qui les données exportées peuvent être déchiffrées.")
TLX_RESOURCESTRING(Type_TachesAuto, RS_NumeroEtablissementVide, u"Le numéro de l'établissement ne doit pas être vide.")
TLX_RESOURCESTRING(Type_TachesAuto, RS_CodeRapprochementVide, u"Le code de rapprochement ne doit pas être vide.")
TLX_RESOURCESTRING(Type_TachesAuto, RS_UrlExportVide,
                   u"L'URL de destination ne doit pas être vide si l'export automatique est activé.")

namespace {

using TValeursPubliees = std::vector<ComPtr<ICustomParametre>>;
using P = TParametresBase;

// The keys of the five fields of a backup record, in field order.
struct TClesSauvegarde {
    const char16_t* Active;
    const char16_t* Frequence;
    const char16_t* Repertoire;
    const char16_t* Compteur;
    const char16_t* Date;
};
constexpr TClesSauvegarde ClesSauvegardeTlx{u"AC", u"FR", u"RE", u"CD", u"DD"};
constexpr TClesSauvegarde ClesSauvegardeVarenta{u"SAC", u"SF", u"SR", u"SDC", u"SDDS"};

bool DatesDifferentes(TDateTime A, TDateTime B) {
    return A.Valeur != B.Valeur;
}

String CleDate(size_t AIndice) {
    return Format(u"DAT%d", int32_t(AIndice));
}

String CleICal(const char16_t* ANom, TypeExportAutoICal AType) {
    return Format(u"%s%d", ANom, int32_t(AType));
}

void Changements(TValeursPubliees& V, const TypeParametresSauvegarde& A, const TypeParametresSauvegarde& N,
                 const TClesSauvegarde& C) {
    if (N.SauvegardeActive != A.SauvegardeActive) V.push_back(P::ParametreBooleen(N.SauvegardeActive, C.Active));
    if (N.FrequenceSauvegarde != A.FrequenceSauvegarde)
        V.push_back(P::ParametreInteger(N.FrequenceSauvegarde, C.Frequence));
    if (N.RepertoireSauvegarde != A.RepertoireSauvegarde)
        V.push_back(P::ParametreString(N.RepertoireSauvegarde, C.Repertoire));
    if (N.CompteurDerniereSauvegarde != A.CompteurDerniereSauvegarde)
        V.push_back(P::ParametreInteger(N.CompteurDerniereSauvegarde, C.Compteur));
    if (DatesDifferentes(N.DateDerniereSauvegarde, A.DateDerniereSauvegarde))
        V.push_back(P::ParametreDateTime(N.DateDerniereSauvegarde, C.Date));
}

void Lire(TDictionnaireParametres& D, TypeParametresSauvegarde& S, const TClesSauvegarde& C) {
    D.TryGetBoolean(C.Active, S.SauvegardeActive);
    D.TryGetInteger(C.Frequence, S.FrequenceSauvegarde);
    D.TryGetChaine(C.Repertoire, S.RepertoireSauvegarde);
    D.TryGetInteger(C.Compteur, S.CompteurDerniereSauvegarde);
    D.TryGetDateTime(C.Date, S.DateDerniereSauvegarde);
}

void Changements(TValeursPubliees& V, const TypeArchivageAutomatiqueTlx& A, const TypeArchivageAutomatiqueTlx& N) {
    if (N.Activation != A.Activation) V.push_back(P::ParametreBooleen(N.Activation, u"AC"));
    if (!(N.OptionsArchivage == A.OptionsArchivage))
        V.push_back(P::ParametreCardinal(TMethodesOptionsArchivage::EnsembleEnCardinal(N.OptionsArchivage), u"OA"));
    if (N.HeureArchivage != A.HeureArchivage) V.push_back(P::ParametreCardinal(N.HeureArchivage, u"HA"));
    if (N.Repertoire != A.Repertoire) V.push_back(P::ParametreString(N.Repertoire, u"RE"));
    if (N.NombreMax != A.NombreMax) V.push_back(P::ParametreCardinal(N.NombreMax, u"MX"));
}

void Lire(TDictionnaireParametres& D, TypeArchivageAutomatiqueTlx& R) {
    D.TryGetBoolean(u"AC", R.Activation);
    if (uint32_t options; D.TryGetCardinal(u"OA", options))
        R.OptionsArchivage = TMethodesOptionsArchivage::CardinalEnEnsemble(options);
    D.TryGetCardinal(u"HA", R.HeureArchivage);
    D.TryGetChaine(u"RE", R.Repertoire);
    D.TryGetCardinal(u"MX", R.NombreMax);
}

void Changements(TValeursPubliees& V, const TypeParametresArchivageVarenta& A, const TypeParametresArchivageVarenta& N) {
    if (N.ArchivageActif != A.ArchivageActif) V.push_back(P::ParametreBooleen(N.ArchivageActif, u"AAC"));
    if (DatesDifferentes(N.HeureArchivage, A.HeureArchivage)) V.push_back(P::ParametreDateTime(N.HeureArchivage, u"AH"));
    if (N.NombreArchives != A.NombreArchives) V.push_back(P::ParametreCardinal(N.NombreArchives, u"AN"));
    if (N.RepertoireArchivage != A.RepertoireArchivage)
        V.push_back(P::ParametreString(N.RepertoireArchivage, u"AR"));
    if (DatesDifferentes(N.DateProchainArchivage, A.DateProchainArchivage))
        V.push_back(P::ParametreDateTime(N.DateProchainArchivage, u"ADP"));
    if (N.AvecPhoto != A.AvecPhoto) V.push_back(P::ParametreBooleen(N.AvecPhoto, u"AP"));
    if (N.AvecLettreType != A.AvecLettreType) V.push_back(P::ParametreBooleen(N.AvecLettreType, u"ALT"));
    if (N.AvecDocJoint != A.AvecDocJoint) V.push_back(P::ParametreBooleen(N.AvecDocJoint, u"ADJ"));
}

void Lire(TDictionnaireParametres& D, TypeParametresArchivageVarenta& R) {
    D.TryGetBoolean(u"AAC", R.ArchivageActif);
    D.TryGetDateTime(u"AH", R.HeureArchivage);
    D.TryGetCardinal(u"AN", R.NombreArchives);
    D.TryGetChaine(u"AR", R.RepertoireArchivage);
    D.TryGetDateTime(u"ADP", R.DateProchainArchivage);
    D.TryGetBoolean(u"AP", R.AvecPhoto);
    D.TryGetBoolean(u"ALT", R.AvecLettreType);
    D.TryGetBoolean(u"ADJ", R.AvecDocJoint);
}

void Changements(TValeursPubliees& V, const TypeExportAutoVarenta& A, const TypeExportAutoVarenta& N) {
    if (N.Activer != A.Activer) V.push_back(P::ParametreBooleen(N.Activer, u"AC"));
    if (!(N.TypeModif == A.TypeModif))
        V.push_back(P::ParametreCardinal(TMethodesModificationsExportAutoVA::EnsembleEnCardinal(N.TypeModif), u"MO"));
    if (N.ExportOnSave != A.ExportOnSave) V.push_back(P::ParametreBooleen(N.ExportOnSave, u"ON"));
    if (N.ExportPourTousEtabs != A.ExportPourTousEtabs) V.push_back(P::ParametreBooleen(N.ExportPourTousEtabs, u"TE"));
    if (N.HeureExport != A.HeureExport) V.push_back(P::ParametreCardinal(N.HeureExport, u"HE"));
    if (N.HeureFixe != A.HeureFixe) V.push_back(P::ParametreBooleen(N.HeureFixe, u"HF"));
    if (N.PeriodeExport != A.PeriodeExport) V.push_back(P::ParametreReal(double(N.PeriodeExport), u"PE"));
}

void Lire(TDictionnaireParametres& D, TypeExportAutoVarenta& R) {
    D.TryGetBoolean(u"AC", R.Activer);
    if (uint32_t modif; D.TryGetCardinal(u"MO", modif))
        R.TypeModif = TMethodesModificationsExportAutoVA::CardinalEnEnsemble(modif);
    D.TryGetBoolean(u"ON", R.ExportOnSave);
    D.TryGetBoolean(u"TE", R.ExportPourTousEtabs);
    D.TryGetCardinal(u"HE", R.HeureExport);
    D.TryGetBoolean(u"HF", R.HeureFixe);
    if (double periode; D.TryGetReal(u"PE", periode)) R.PeriodeExport = TypeDuree(periode);
}

void Changements(TValeursPubliees& V, const TypeExportAutoSocleEnt& A, const TypeExportAutoSocleEnt& N) {
    Changements(V, static_cast<const TypeExportAutoVarenta&>(A), static_cast<const TypeExportAutoVarenta&>(N));
    if (N.SocleEntPartenaire != A.SocleEntPartenaire)
        V.push_back(P::ParametreCardinal(uint32_t(N.SocleEntPartenaire), u"VA"));
}

void Lire(TDictionnaireParametres& D, TypeExportAutoSocleEnt& R) {
    Lire(D, static_cast<TypeExportAutoVarenta&>(R));
    if (uint32_t partenaire; D.TryGetCardinal(u"VA", partenaire) && partenaire <= TSEP_ENT02)
        R.SocleEntPartenaire = TypeSocleEntPartenaire(partenaire);
}

void Changements(TValeursPubliees& V, const TypeParametresLectureAutoTlx& A, const TypeParametresLectureAutoTlx& N) {
    if (N.FrequenceDActivation != A.FrequenceDActivation)
        V.push_back(P::ParametreCardinal(uint32_t(N.FrequenceDActivation), u"FQA"));
    if (DatesDifferentes(N.HeureImport, A.HeureImport)) V.push_back(P::ParametreDateTime(N.HeureImport, u"HIM"));
    if (N.IntervalleDImport != A.IntervalleDImport) V.push_back(P::ParametreCardinal(N.IntervalleDImport, u"INT"));
    if (N.RepertoireDeLecture != A.RepertoireDeLecture) V.push_back(P::ParametreString(N.RepertoireDeLecture, u"REP"));
    for (size_t i = 0; i < NombreDatesGenerationTlx; ++i)
        if (DatesDifferentes(N.DateGenerationTlx[i], A.DateGenerationTlx[i]))
            V.push_back(P::ParametreDateTime(N.DateGenerationTlx[i], CleDate(i)));
    if (!(N.MessagesDAlerte == A.MessagesDAlerte))
        V.push_back(P::ParametreCardinal(TMethodesEnsembleMessagesDAlerteImportAutoTlx::EnsembleEnCardinal(N.MessagesDAlerte),
                                         u"ALT"));
    if (DatesDifferentes(N.DateTimeProchainImportAutoTlx, A.DateTimeProchainImportAutoTlx))
        V.push_back(P::ParametreDateTime(N.DateTimeProchainImportAutoTlx, u"DPI"));
    if (N.ImportAutomatiqueDe != A.ImportAutomatiqueDe)
        V.push_back(P::ParametreCardinal(uint32_t(N.ImportAutomatiqueDe), u"IMP"));
    if (N.IgnorerGAEV != A.IgnorerGAEV) V.push_back(P::ParametreBooleen(N.IgnorerGAEV, u"GAEV"));
}

void Lire(TDictionnaireParametres& D, TypeParametresLectureAutoTlx& R) {
    if (uint32_t v; D.TryGetCardinal(u"FQA", v) && v <= FA_Permanente) R.FrequenceDActivation = TypeFrequenceDActivation(v);
    D.TryGetDateTime(u"HIM", R.HeureImport);
    D.TryGetCardinal(u"INT", R.IntervalleDImport);
    D.TryGetChaine(u"REP", R.RepertoireDeLecture);
    for (size_t i = 0; i < NombreDatesGenerationTlx; ++i) D.TryGetDateTime(CleDate(i), R.DateGenerationTlx[i]);
    if (uint32_t v; D.TryGetCardinal(u"ALT", v))
        R.MessagesDAlerte = TMethodesEnsembleMessagesDAlerteImportAutoTlx::CardinalEnEnsemble(v);
    D.TryGetDateTime(u"DPI", R.DateTimeProchainImportAutoTlx);
    if (uint32_t v; D.TryGetCardinal(u"IMP", v) && v <= TI_STV) R.ImportAutomatiqueDe = TypeImportAutomatique(v);
    D.TryGetBoolean(u"GAEV", R.IgnorerGAEV);
}

void Changements(TValeursPubliees& V, const TypeInfoExportCasIdProduit& A, const TypeInfoExportCasIdProduit& N) {
    if (N.RechercheParIdProduit != A.RechercheParIdProduit)
        V.push_back(P::ParametreBooleen(N.RechercheParIdProduit, u"IDPR"));
    if (N.Destinataire != A.Destinataire) V.push_back(P::ParametreCardinal(uint32_t(N.Destinataire), u"IDPD"));
    if (N.CodeRapprochement != A.CodeRapprochement) V.push_back(P::ParametreString(N.CodeRapprochement, u"IDPCR"));
    if (N.UrlExport != A.UrlExport) V.push_back(P::ParametreString(N.UrlExport, u"IDPURL"));
    if (N.ExportAutoActif != A.ExportAutoActif) V.push_back(P::ParametreBooleen(N.ExportAutoActif, u"IDPAUT"));
}

void Lire(TDictionnaireParametres& D, TypeInfoExportCasIdProduit& R) {
    D.TryGetBoolean(u"IDPR", R.RechercheParIdProduit);
    if (uint32_t v; D.TryGetCardinal(u"IDPD", v) && v <= DEIP_Kosmos) R.Destinataire = TypeDestExportCasIdProduit(v);
    D.TryGetChaine(u"IDPCR", R.CodeRapprochement);
    D.TryGetChaine(u"IDPURL", R.UrlExport);
    D.TryGetBoolean(u"IDPAUT", R.ExportAutoActif);
}

void Changements(TValeursPubliees& V, const TypeParametresExportAutoICal& A, const TypeParametresExportAutoICal& N,
                 TypeExportAutoICal T) {
    if (N.Activer != A.Activer) V.push_back(P::ParametreBooleen(N.Activer, CleICal(u"AC", T)));
    if (N.ExportOnSave != A.ExportOnSave) V.push_back(P::ParametreBooleen(N.ExportOnSave, CleICal(u"ON", T)));
    if (N.HeureFixe != A.HeureFixe) V.push_back(P::ParametreBooleen(N.HeureFixe, CleICal(u"HF", T)));
    if (N.HeureExport != A.HeureExport) V.push_back(P::ParametreCardinal(N.HeureExport, CleICal(u"HE", T)));
    if (N.PeriodeExport != A.PeriodeExport)
        V.push_back(P::ParametreReal(double(N.PeriodeExport), CleICal(u"PE", T)));
}

void Lire(TDictionnaireParametres& D, TypeParametresExportAutoICal& R, TypeExportAutoICal T) {
    D.TryGetBoolean(CleICal(u"AC", T), R.Activer);
    D.TryGetBoolean(CleICal(u"ON", T), R.ExportOnSave);
    D.TryGetBoolean(CleICal(u"HF", T), R.HeureFixe);
    D.TryGetCardinal(CleICal(u"HE", T), R.HeureExport);
    if (double periode; D.TryGetReal(CleICal(u"PE", T), periode)) R.PeriodeExport = TypeDuree(periode);
}

String SansSeparateurFinal(String AChemin) {
    if (!AChemin.empty() && (AChemin.back() == u'/' || AChemin.back() == u'\\')) AChemin.pop_back();
    return AChemin;
}

String RepertoireVersion(const TypeVersion& AVersion, bool AServeur, const String& ASousDossier) {
    const int32_t majeure = AVersion.Numeros.empty() ? 0 : AVersion.Numeros[0];
    const String cle = String(AServeur ? u"Software\\Veltrane\\Tlx Serveur\\" : u"Software\\Veltrane\\Tlx\\") +
                       IntToStr(majeure) + u".0\\" + u"Session";
    TRegistre registre;
    String chemin;
    registre.LireUserClef(cle, u"Chemin executable", chemin);
    if (registre.WasError() || chemin.empty()) return String();
    return chemin + ASousDossier;
}

} // namespace

void TypeInfoExportCasIdProduit::Verifier(const TypeInfoExportCasIdProduit& AValeur, const String& ANumeroEtablissement,
                                          String& AMessage) {
    AMessage.clear();
    if (!AValeur.RechercheParIdProduit) return;
    if (AValeur.Destinataire == DEIP_Aucun)
        AMessage = RS_DestinataireManquant;
    else if (ANumeroEtablissement.empty())
        AMessage = RS_NumeroEtablissementVide;
    else if (AValeur.CodeRapprochement.empty())
        AMessage = RS_CodeRapprochementVide;
    else if (AValeur.ExportAutoActif && AValeur.UrlExport.empty())
        AMessage = RS_UrlExportVide;
}

bool TParametresTachesAuto::MemesValeurs(const TParametresBrv& AAutre) const {
    const auto* autre = dynamic_cast<const TParametresTachesAuto*>(&AAutre);
    return autre && autre->F == F;
}

bool TParametresTachesAuto::ChargementTermine() {
    return Persistance() && !Persistance()->SansEnregistrement();
}

// Defaults -----------------------------------------------------------------------------------

TypeParametresSauvegarde TParametresTachesAuto::InitialiserSauvegarde() {
    TypeParametresSauvegarde r;
    r.FrequenceSauvegarde = 24;
    return r;
}

TypeArchivageAutomatiqueTlx TParametresTachesAuto::InitialiserArchivageTlx() {
    TypeArchivageAutomatiqueTlx r;
    r.OptionsArchivage = {oaQuotidien};
    r.HeureArchivage = 13 * 60;
    r.NombreMax = 15;
    return r;
}

TypeExportAutoVarenta TParametresTachesAuto::InitialiserExportVarenta() {
    TypeExportAutoVarenta r;
    r.TypeModif = {MEAVA_TLX, MEAVA_ABS, MEAVA_GAEV, MEAVA_RESS};
    r.HeureExport = 8 * 60;
    r.HeureFixe = true;
    r.PeriodeExport = TypeDuree(1.0);
    return r;
}

TypeExportAutoSocleEnt TParametresTachesAuto::InitialiserExportSocleEnt() {
    TypeExportAutoSocleEnt r;
    static_cast<TypeExportAutoVarenta&>(r) = InitialiserExportVarenta();
    r.SocleEntPartenaire = TSEP_Aucun;
    return r;
}

TypeParametresExportAutoICal TParametresTachesAuto::InitialiserExportAutoICal() {
    TypeParametresExportAutoICal r;
    r.HeureFixe = true;
    r.HeureExport = 8 * 60;
    r.PeriodeExport = TypeDuree(1.0);
    return r;
}

void TParametresTachesAuto::InitialiserArchivageVarenta(bool AReporterSiPasse) {
    TypeParametresArchivageVarenta r;
    r.ArchivageActif = true;
    r.HeureArchivage = TDateTime(8.0 / 24);
    r.NombreArchives = 15;
    r.RepertoireArchivage = RepertoireArchivageVarentaParDefaut(RepertoireParDefaut(u"ARCHIVAGE"));
    r.DateProchainArchivage = Date() + 8.0 / 24;
    if (AReporterSiPasse && r.DateProchainArchivage.Valeur < Now().Valeur) r.DateProchainArchivage += 1;
    SetArchivageVarenta(r);
}

void TParametresTachesAuto::InitialiserSauvegardeVarenta() {
    TypeParametresSauvegarde r = InitialiserSauvegarde();
    r.SauvegardeActive = true;
    r.RepertoireSauvegarde = RepertoireSauvegardeVarentaParDefaut(RepertoireParDefaut(u"SAUVEGARDE"));
    SetSauvegardeVarenta(r);
}

void TParametresTachesAuto::InitialiserLectureAutoTlx() {
    TypeParametresLectureAutoTlx r;
    r.FrequenceDActivation = FA_Aucune;
    r.IntervalleDImport = 2;
    r.RepertoireDeLecture = ExtractFilePath(FFichierBase);
    r.ImportAutomatiqueDe = TI_TLX;
    F.LectureAutoTlx = r;
}

void TParametresTachesAuto::InitialiserValeurs() {
    for (size_t i = 0; i < 2; ++i) {
        F.SauvegardeTlx[i] = InitialiserSauvegarde();
        F.ArchivageTlx[i] = InitialiserArchivageTlx();
        F.ExportVarenta[i] = InitialiserExportVarenta();
        F.ExportSocleEnt[i] = InitialiserExportSocleEnt();
    }
    InitialiserArchivageVarenta(false);
    InitialiserSauvegardeVarenta();
    InitialiserLectureAutoTlx();
    for (TypeParametresExportAutoICal& e : F.ExportsAutoICal) e = InitialiserExportAutoICal();
}

// Folders ------------------------------------------------------------------------------------

String TParametresTachesAuto::RepertoireParDefaut(const String& AGenre) const {
    if (ComPtr<IRepertoiresParDefaut> service = ExtensionDe<IRepertoiresParDefaut>())
        if (String repertoire = service->RepertoireDeCategorie(AGenre); !repertoire.empty()) return repertoire;
    return SansSeparateurFinal(ExtractFilePath(FFichierBase));
}

String TParametresTachesAuto::RepertoireSauvegardeVarentaParDefaut(const String& ADossier) const {
    return IncludeTrailingPathDelimiter(ADossier) + u"Sauvegardes_" + ChangeFileExt(ExtractFileName(FFichierBase), u"");
}

String TParametresTachesAuto::RepertoireArchivageVarentaParDefaut(const String& ADossier) const {
    return IncludeTrailingPathDelimiter(ADossier) + u"Archives_" + ChangeFileExt(ExtractFileName(FFichierBase), u"");
}

namespace {

// The program's own writable folder: its data folder ("Veltrane/<product>/<sub-folder>"), since
// the folder of an installed program (a service's above all) cannot be written; the program's
// folder only when no application information is registered.
String DossierProgrammeTachesAuto() {
    if (ComPtr<IInformationApplication> information = GetInformationApplication()) {
        String dossier;
        information->GetRepertoire(0, 2, dossier, false);
        if (!dossier.empty()) return IncludeTrailingPathDelimiter(dossier);
    }
    return ExtractFilePath(CheminExecutable());
}

} // namespace

String TParametresTachesAuto::RepertoireSauvegardesParDefaut() {
    return DossierProgrammeTachesAuto() + String(RS_Sauvegardes);
}

String TParametresTachesAuto::RepertoireArchivesParDefaut() {
    return DossierProgrammeTachesAuto() + String(RS_Archives);
}

String TParametresTachesAuto::RepertoireSauvegardesVersion(const TypeVersion& AVersion, bool AServeur) {
    return RepertoireVersion(AVersion, AServeur, RS_Sauvegardes);
}

String TParametresTachesAuto::RepertoireArchivesVersion(const TypeVersion& AVersion, bool AServeur) {
    return RepertoireVersion(AVersion, AServeur, RS_Archives);
}

// Setters ------------------------------------------------------------------------------------

template <class T>
void TParametresTachesAuto::ModifierParUsage(uint32_t AOperation, TParUsage<T>& AChamp, bool ASurParametresClientServeur,
                                             const T& AValeur, TValeursPubliees AValeurs, const char16_t* ANotification) {
    T& stocke = AChamp[ASurParametresClientServeur ? 1 : 0];
    Changements(AValeurs, stocke, AValeur);
    if (AValeurs.size() == 1) return; // the use alone: nothing changed
    AvantModification();
    stocke = AValeur;
    Publier(AOperation, AValeurs);
    NotifierApresModification(ANotification, &ASurParametresClientServeur);
}

template <class T>
void TParametresTachesAuto::ModifierVarenta(uint32_t AOperation, T& AChamp, T& ALu, const T& AValeur,
                                            const TValeursPubliees& AValeurs, const char16_t* ANotification) {
    if (AValeurs.empty()) return;
    const bool charge = ChargementTermine();
    if (OptionsBrivel().sauvegardeserveur.changementinterdit && charge) return;
    AvantModification();
    AChamp = AValeur;
    PublierForce(AOperation, AValeurs);
    NotifierApresModification(ANotification, &AChamp);
    if (!charge) ALu = AChamp;
}

void TParametresTachesAuto::SetExportationVarenta(bool ASurParametresClientServeur, const TypeExportAutoVarenta& AValeur) {
    ModifierParUsage(opExportationVarenta, F.ExportVarenta, ASurParametresClientServeur, AValeur,
                     {ParametreBooleen(ASurParametresClientServeur, u"CS")}, u"PEXPORTVA");
}

void TParametresTachesAuto::SetExportationSocleEnt(bool ASurParametresClientServeur,
                                                   const TypeExportAutoSocleEnt& AValeur) {
    ModifierParUsage(opExportationSocleEnt, F.ExportSocleEnt, ASurParametresClientServeur, AValeur,
                     {ParametreBooleen(ASurParametresClientServeur, u"CS")}, u"PSEEXPORT");
}

void TParametresTachesAuto::SetArchivageTlx(bool ASurParametresClientServeur, const TypeArchivageAutomatiqueTlx& AValeur) {
    ModifierParUsage(opArchivageTlx, F.ArchivageTlx, ASurParametresClientServeur, AValeur,
                     {ParametreBooleen(ASurParametresClientServeur, u"CS")}, u"PARCHIVAGETLX");
}

void TParametresTachesAuto::SetSauvegardeTlx(bool ASurParametresClientServeur, const TypeParametresSauvegarde& AValeur) {
    TypeParametresSauvegarde& stocke = F.SauvegardeTlx[ASurParametresClientServeur ? 1 : 0];
    TValeursPubliees valeurs{ParametreBooleen(ASurParametresClientServeur, u"CS")};
    Changements(valeurs, stocke, AValeur, ClesSauvegardeTlx);
    if (valeurs.size() == 1) return;
    AvantModification();
    stocke = AValeur;
    Publier(opSauvegardeTlx, valeurs);
    NotifierApresModification(u"PSAUVEGARDETLX", &ASurParametresClientServeur);
}

void TParametresTachesAuto::SetCompteurSauvegardeTlx(bool ASurParametresClientServeur, int32_t ACompteur) {
    int32_t& compteur = F.SauvegardeTlx[ASurParametresClientServeur ? 1 : 0].CompteurDerniereSauvegarde;
    if (!Changer(compteur, ACompteur)) return;
    Publier(opCompteurSauvegardeTlx,
            {ParametreBooleen(ASurParametresClientServeur, u"CS"), ParametreInteger(ACompteur, u"CD")});
    NotifierApresModification(u"PCPTRSAUVEGARDETLX", &ASurParametresClientServeur);
}

void TParametresTachesAuto::SetArchivageVarenta(const TypeParametresArchivageVarenta& AValeur) {
    TValeursPubliees valeurs;
    Changements(valeurs, F.ArchivageVarenta, AValeur);
    ModifierVarenta(opArchivageVarenta, F.ArchivageVarenta, F.ArchivageVarentaLu, AValeur, valeurs, u"PARCHIVAGEVA");
}

void TParametresTachesAuto::SetSauvegardeVarenta(const TypeParametresSauvegarde& AValeur) {
    TValeursPubliees valeurs;
    Changements(valeurs, F.SauvegardeVarenta, AValeur, ClesSauvegardeVarenta);
    ModifierVarenta(opSauvegardeVarenta, F.SauvegardeVarenta, F.SauvegardeVarentaLue, AValeur, valeurs,
                    u"PSAUVEGARDEVA");
}

void TParametresTachesAuto::SetLectureAutoTlx(const TypeParametresLectureAutoTlx& AValeur) {
    TValeursPubliees valeurs;
    Changements(valeurs, F.LectureAutoTlx, AValeur);
    if (valeurs.empty()) return;
    AvantModification();
    F.LectureAutoTlx = AValeur;
    Publier(opLectureAutoTlx, valeurs);
}

void TParametresTachesAuto::SetInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AValeur) {
    TValeursPubliees valeurs;
    Changements(valeurs, F.InfoExportCasIdProduit, AValeur);
    if (valeurs.empty()) return;
    AvantModification();
    F.InfoExportCasIdProduit = AValeur;
    Publier(opInfoExportCasIdProduit, valeurs);
}

void TParametresTachesAuto::SetParametresExportAutoICal(TypeExportAutoICal AType,
                                                        const TypeParametresExportAutoICal& AValeur) {
    if (size_t(AType) >= NombreExportsAutoICal) return;
    TypeParametresExportAutoICal& stocke = F.ExportsAutoICal[size_t(AType)];
    TValeursPubliees valeurs;
    Changements(valeurs, stocke, AValeur, AType);
    if (valeurs.empty()) return;
    AvantModification();
    stocke = AValeur;
    Publier(opParametresExportAutoICal, valeurs);
    NotifierApresModification(u"PEXPICAL", nullptr);
}

// Incoming changes ---------------------------------------------------------------------------

void TParametresTachesAuto::AppliquerModification(uint32_t AOperation, TDictionnaireParametres& D) {
    switch (AOperation) {
    case opExportationVarenta: {
        const bool cs = D.GetBoolean(u"CS");
        TypeExportAutoVarenta r = F.ExportVarenta[cs ? 1 : 0];
        Lire(D, r);
        SetExportationVarenta(cs, r);
        break;
    }
    case opSauvegardeTlx: {
        const bool cs = D.GetBoolean(u"CS");
        TypeParametresSauvegarde r = F.SauvegardeTlx[cs ? 1 : 0];
        Lire(D, r, ClesSauvegardeTlx);
        SetSauvegardeTlx(cs, r);
        break;
    }
    case opCompteurSauvegardeTlx: {
        const int32_t compteur = D.GetInteger(u"CD");
        SetCompteurSauvegardeTlx(D.GetBoolean(u"CS"), compteur);
        break;
    }
    case opArchivageTlx: {
        const bool cs = D.GetBoolean(u"CS");
        TypeArchivageAutomatiqueTlx r = F.ArchivageTlx[cs ? 1 : 0];
        Lire(D, r);
        SetArchivageTlx(cs, r);
        break;
    }
    case opArchivageVarenta: {
        TypeParametresArchivageVarenta r = F.ArchivageVarenta;
        Lire(D, r);
        SetArchivageVarenta(r);
        break;
    }
    case opSauvegardeVarenta: {
        TypeParametresSauvegarde r = F.SauvegardeVarenta;
        Lire(D, r, ClesSauvegardeVarenta);
        SetSauvegardeVarenta(r);
        break;
    }
    case opExportationSocleEnt: {
        const bool cs = D.GetBoolean(u"CS");
        TypeExportAutoSocleEnt r = F.ExportSocleEnt[cs ? 1 : 0];
        Lire(D, r);
        SetExportationSocleEnt(cs, r);
        break;
    }
    case opLectureAutoTlx: {
        TypeParametresLectureAutoTlx r = F.LectureAutoTlx;
        Lire(D, r);
        SetLectureAutoTlx(r);
        break;
    }
    case opInfoExportCasIdProduit:
        Lire(D, F.InfoExportCasIdProduit);
        break;
    case opParametresExportAutoICal:
        for (size_t i = 0; i < NombreExportsAutoICal; ++i) {
            const auto type = TypeExportAutoICal(i);
            TypeParametresExportAutoICal r = F.ExportsAutoICal[i];
            Lire(D, r, type);
            SetParametresExportAutoICal(type, r);
        }
        break;
    default:
        break;
    }
}
