// "PTA" (the automatic tasks), current layout; every setting of two uses holds the single-user
// copy first, then the client-server one:
//   string tag
//   2 x export to the marks product (Boolean active, Cardinal kinds of change, Boolean at each
//       save, Boolean for all establishments, Cardinal hour, Boolean fixed hour, Real period),
//       each followed by a canary
//   2 x backup of the timetable base (Boolean active, Integer frequency, string folder,
//       Integer counter, Real date of the last one), each followed by a canary
//   2 x archiving of the timetable base (Boolean active, Cardinal options, Cardinal hour,
//       string folder, Cardinal most archives), each followed by a canary
//   backup of the marks product's base, canary; its archiving (Boolean active, TDateTime hour,
//       Cardinal number, string folder, TDateTime next, Booleans photos, letters, documents),
//       canary
//   2 x export to the workspace (an export record, then Cardinal the partner), each + canary
//   canary, automatic reading (Cardinal frequency, TDateTime hour, Cardinal interval, string
//       folder, 8 TDateTime generation dates, Cardinal alerts, TDateTime next, Cardinal source,
//       Boolean ignore variable groups), canary, canary
//   export by product identifier (Boolean search, Byte recipient, string code, string address,
//       Boolean active), canary
//   5 calendar exports (Boolean active, Boolean at each save, Cardinal hour, Boolean fixed hour,
//       Real period), canary
// Older bases: before 16 the exports are 24 raw bytes and the archiving options one byte; the
// marks product's records from 20, the workspace exports from 16.0.2, the automatic reading
// from 20 (7 dates and no last flag in 20.x), the identifier export from 21, the calendars from
// 22. Folders of bases before 22 that were the old default folders become the new ones.

#include "data/settings/OptionsBrivel.h"
#include "data/settings/ParametresBrv_TachesAuto.h"
#include "foundation/serialisation/Formatter.h"
#include "storage/parametres/NetParametresBrv.h"

#include <cstring>

TLX_NET_PARAMETRES_IMPL(TNetParametresTachesAuto, TParametresTachesAuto)

namespace {

void EcrireExportTachesAuto(IFormatter* F, const TypeExportAutoVarenta& AExport) {
    F->WriteBool(AExport.Activer);
    F->WriteCardinal(TMethodesModificationsExportAutoVA::EnsembleEnCardinal(AExport.TypeModif));
    F->WriteBool(AExport.ExportOnSave);
    F->WriteBool(AExport.ExportPourTousEtabs);
    F->WriteCardinal(AExport.HeureExport);
    F->WriteBool(AExport.HeureFixe);
    F->WriteReal(AExport.PeriodeExport.FValeur);
}

void EcrireSauvegardeTachesAuto(IFormatter* F, const TypeParametresSauvegarde& ASauvegarde) {
    F->WriteBool(ASauvegarde.SauvegardeActive);
    F->WriteInteger(ASauvegarde.FrequenceSauvegarde);
    F->WriteString(ASauvegarde.RepertoireSauvegarde);
    F->WriteInteger(ASauvegarde.CompteurDerniereSauvegarde);
    F->WriteReal(ASauvegarde.DateDerniereSauvegarde);
}

void EcrireArchivageVarentaTachesAuto(IFormatter* F, const TypeParametresArchivageVarenta& AArchivage) {
    F->WriteBool(AArchivage.ArchivageActif);
    F->WriteDateTime(AArchivage.HeureArchivage);
    F->WriteCardinal(AArchivage.NombreArchives);
    F->WriteString(AArchivage.RepertoireArchivage);
    F->WriteDateTime(AArchivage.DateProchainArchivage);
    F->WriteBool(AArchivage.AvecPhoto);
    F->WriteBool(AArchivage.AvecLettreType);
    F->WriteBool(AArchivage.AvecDocJoint);
}

// A folder of a base before 22 that was the old default folder becomes the new default one.
bool EstAncienDefautTachesAuto(const String& ARepertoire, const String& AAncienDefaut) {
    return !AAncienDefaut.empty() && AnsiSameText(ARepertoire, AAncienDefaut);
}

} // namespace

void TNetParametresTachesAuto::Ecrire(IFormatter* AFormateur) {
    inherited::Ecrire(AFormateur);
    const TParametresTachesAuto::TValeurs& v = FParametresBloc->Valeurs();
    IFormatter* f = AFormateur;
    for (const TypeExportAutoVarenta& exportation : v.ExportVarenta) {
        EcrireExportTachesAuto(f, exportation);
        EcrireCanary(f);
    }
    for (const TypeParametresSauvegarde& sauvegarde : v.SauvegardeTlx) {
        EcrireSauvegardeTachesAuto(f, sauvegarde);
        EcrireCanary(f);
    }
    for (const TypeArchivageAutomatiqueTlx& archivage : v.ArchivageTlx) {
        f->WriteBool(archivage.Activation);
        f->WriteCardinal(TMethodesOptionsArchivage::EnsembleEnCardinal(archivage.OptionsArchivage));
        f->WriteCardinal(archivage.HeureArchivage);
        f->WriteString(archivage.Repertoire);
        f->WriteCardinal(archivage.NombreMax);
        EcrireCanary(f);
    }
    // With the server's backup settings locked, the values read stay those written.
    const bool verrouille = OptionsBrivel().sauvegardeserveur.changementinterdit;
    EcrireSauvegardeTachesAuto(f, verrouille ? v.SauvegardeVarentaLue : v.SauvegardeVarenta);
    EcrireCanary(f);
    EcrireArchivageVarentaTachesAuto(f, verrouille ? v.ArchivageVarentaLu : v.ArchivageVarenta);
    EcrireCanary(f);
    for (const TypeExportAutoSocleEnt& exportation : v.ExportSocleEnt) {
        EcrireExportTachesAuto(f, exportation);
        f->WriteCardinal(uint32_t(exportation.SocleEntPartenaire));
        EcrireCanary(f);
    }
    EcrireCanary(f);
    const TypeParametresLectureAutoTlx& l = v.LectureAutoTlx;
    f->WriteCardinal(uint32_t(l.FrequenceDActivation));
    f->WriteDateTime(l.HeureImport);
    f->WriteCardinal(l.IntervalleDImport);
    f->WriteString(l.RepertoireDeLecture);
    for (TDateTime date : l.DateGenerationTlx) f->WriteDateTime(date);
    f->WriteCardinal(TMethodesEnsembleMessagesDAlerteImportAutoTlx::EnsembleEnCardinal(l.MessagesDAlerte));
    f->WriteDateTime(l.DateTimeProchainImportAutoTlx);
    f->WriteCardinal(uint32_t(l.ImportAutomatiqueDe));
    f->WriteBool(l.IgnorerGAEV);
    EcrireCanary(f);
    EcrireCanary(f);
    const TypeInfoExportCasIdProduit& e = v.InfoExportCasIdProduit;
    f->WriteBool(e.RechercheParIdProduit);
    f->WriteByte(uint8_t(e.Destinataire));
    f->WriteString(e.CodeRapprochement);
    f->WriteString(e.UrlExport);
    f->WriteBool(e.ExportAutoActif);
    EcrireCanary(f);
    for (const TypeParametresExportAutoICal& c : v.ExportsAutoICal) {
        f->WriteBool(c.Activer);
        f->WriteBool(c.ExportOnSave);
        f->WriteCardinal(c.HeureExport);
        f->WriteBool(c.HeureFixe);
        f->WriteReal(c.PeriodeExport.FValeur);
    }
    EcrireCanary(f);
}

void TNetParametresTachesAuto::LireExportation(IFormatter* AFormateur, TypeExportAutoVarenta& AExport) {
    IFormatter* f = AFormateur;
    if (VersionInferieureA({16})) {
        uint8_t brut[24];
        LireOctets(f, brut, sizeof brut);
        AExport.Activer = brut[0] != 0;
        AExport.TypeModif = TMethodesModificationsExportAutoVA::CardinalEnEnsemble(brut[1]);
        AExport.ExportOnSave = brut[2] != 0;
        AExport.ExportPourTousEtabs = brut[3] != 0;
        std::memcpy(&AExport.HeureExport, brut + 4, 4);
        AExport.HeureFixe = brut[8] != 0;
        std::memcpy(&AExport.PeriodeExport.FValeur, brut + 16, 8);
        return;
    }
    AExport.Activer = LireBooleen(f);
    AExport.TypeModif = TMethodesModificationsExportAutoVA::CardinalEnEnsemble(LireCardinal(f));
    AExport.ExportOnSave = LireBooleen(f);
    AExport.ExportPourTousEtabs = LireBooleen(f);
    AExport.HeureExport = LireCardinal(f);
    AExport.HeureFixe = LireBooleen(f);
    AExport.PeriodeExport = TypeDuree(LireReal(f));
}

TypeParametresSauvegarde TNetParametresTachesAuto::LireSauvegarde(IFormatter* AFormateur) {
    TypeParametresSauvegarde s;
    s.SauvegardeActive = LireBooleen(AFormateur);
    s.FrequenceSauvegarde = LireInteger(AFormateur);
    s.RepertoireSauvegarde = LireChaine(AFormateur);
    s.CompteurDerniereSauvegarde = LireInteger(AFormateur);
    s.DateDerniereSauvegarde = LireReal(AFormateur);
    return s;
}

void TNetParametresTachesAuto::LireExportationsVarenta(IFormatter* AFormateur) {
    for (bool clientServeur : {false, true}) {
        TypeExportAutoVarenta exportation;
        LireExportation(AFormateur, exportation);
        FParametresBloc->SetExportationVarenta(clientServeur, exportation);
        LireCanary(AFormateur);
    }
}

void TNetParametresTachesAuto::LireSauvegardesEtArchivagesTlx(IFormatter* AFormateur) {
    TParametresTachesAuto& p = *FParametresBloc;
    IFormatter* f = AFormateur;
    const TypeVersion version = VersionBase();
    const bool avant16 = VersionInferieureA({16});
    const bool avant22 = VersionInferieureA({22});
    for (bool clientServeur : {false, true}) {
        TypeParametresSauvegarde s = LireSauvegarde(f);
        if (avant22) {
            if (EstAncienDefautTachesAuto(s.RepertoireSauvegarde,
                                          TParametresTachesAuto::RepertoireSauvegardesVersion(version, clientServeur)))
                s.RepertoireSauvegarde = TParametresTachesAuto::RepertoireSauvegardesParDefaut();
            else if (avant16)
                s.RepertoireSauvegarde.clear();
        }
        p.SetSauvegardeTlx(clientServeur, s);
        LireCanary(f);
    }
    for (bool clientServeur : {false, true}) {
        TypeArchivageAutomatiqueTlx a;
        const uint8_t activation = LireOctet(f);
        a.Activation = activation != 0;
        a.OptionsArchivage = TMethodesOptionsArchivage::CardinalEnEnsemble(avant16 ? LireOctet(f) : LireCardinal(f));
        a.HeureArchivage = LireCardinal(f);
        a.Repertoire = LireChaine(f);
        a.NombreMax = LireCardinal(f);
        if (avant22) {
            if (EstAncienDefautTachesAuto(a.Repertoire,
                                          TParametresTachesAuto::RepertoireArchivesVersion(version, clientServeur)))
                a.Repertoire = TParametresTachesAuto::RepertoireArchivesParDefaut();
            else if (avant16 && (clientServeur || activation != 1))
                a.Repertoire.clear();
        }
        p.SetArchivageTlx(clientServeur, a);
        LireCanary(f);
    }
}

void TNetParametresTachesAuto::Lire(IFormatter* AFormateur) {
    inherited::Lire(AFormateur);
    TParametresTachesAuto& p = *FParametresBloc;
    IFormatter* f = AFormateur;
    const TypeVersion version = VersionBase();
    LireExportationsVarenta(f);
    LireSauvegardesEtArchivagesTlx(f);
    if (!VersionInferieureA({20})) {
        TypeParametresSauvegarde s = LireSauvegarde(f);
        s.RepertoireSauvegarde = Trim(s.RepertoireSauvegarde);
        s.SauvegardeActive = true;
        p.SetSauvegardeVarenta(s);
        LireCanary(f);
        TypeParametresArchivageVarenta a;
        a.ArchivageActif = LireBooleen(f);
        a.HeureArchivage = LireDateTime(f);
        a.NombreArchives = LireCardinal(f);
        a.RepertoireArchivage = Trim(LireChaine(f));
        a.DateProchainArchivage = LireDateTime(f);
        a.AvecPhoto = LireBooleen(f);
        a.AvecLettreType = LireBooleen(f);
        a.AvecDocJoint = LireBooleen(f);
        a.ArchivageActif = true;
        if (a.RepertoireArchivage.empty())
            p.InitialiserArchivageVarenta(false);
        else
            p.SetArchivageVarenta(a);
        LireCanary(f);
    }
    const bool avecSocleEnt = !(TypeVersion(version, 3) < TypeVersion{16, 0, 2});
    for (bool clientServeur : {false, true}) {
        TypeExportAutoSocleEnt exportation = TParametresTachesAuto::InitialiserExportSocleEnt();
        if (avecSocleEnt) {
            LireExportation(f, exportation);
            exportation.SocleEntPartenaire = TypeSocleEntPartenaire(uint8_t(LireCardinal(f)));
            LireCanary(f);
        }
        p.SetExportationSocleEnt(clientServeur, exportation);
    }
    if (!VersionInferieureA({20})) {
        const bool version20 = VersionInferieureA({21});
        LireCanary(f);
        TypeParametresLectureAutoTlx l = p.Valeurs().LectureAutoTlx;
        l.FrequenceDActivation = TypeFrequenceDActivation(uint8_t(LireCardinal(f)));
        l.HeureImport = LireDateTime(f);
        l.IntervalleDImport = LireCardinal(f);
        l.RepertoireDeLecture = LireChaine(f);
        for (size_t i = 0; i < (version20 ? NombreDatesGenerationTlx - 1 : NombreDatesGenerationTlx); ++i)
            l.DateGenerationTlx[i] = LireDateTime(f);
        l.MessagesDAlerte = TMethodesEnsembleMessagesDAlerteImportAutoTlx::CardinalEnEnsemble(LireCardinal(f));
        l.DateTimeProchainImportAutoTlx = LireDateTime(f);
        l.ImportAutomatiqueDe = TypeImportAutomatique(uint8_t(LireCardinal(f)));
        if (!version20) l.IgnorerGAEV = LireBooleen(f);
        p.SetLectureAutoTlx(l);
        LireCanary(f);
        LireCanary(f);
    }
    if (!VersionInferieureA({21})) {
        TypeInfoExportCasIdProduit e;
        e.RechercheParIdProduit = LireBooleen(f);
        e.Destinataire = TypeDestExportCasIdProduit(LireOctet(f));
        e.CodeRapprochement = LireChaine(f);
        e.UrlExport = LireChaine(f);
        e.ExportAutoActif = LireBooleen(f);
        p.SetInfoExportCasIdProduit(e);
        LireCanary(f);
    }
    if (!VersionInferieureA({22})) {
        for (size_t i = 0; i < NombreExportsAutoICal; ++i) {
            TypeParametresExportAutoICal c;
            c.Activer = LireBooleen(f);
            c.ExportOnSave = LireBooleen(f);
            c.HeureExport = LireCardinal(f);
            c.HeureFixe = LireBooleen(f);
            c.PeriodeExport = TypeDuree(LireReal(f));
            p.SetParametresExportAutoICal(TypeExportAutoICal(i), c);
        }
        LireCanary(f);
    }
}
