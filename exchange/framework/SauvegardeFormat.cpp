#include "exchange/framework/SauvegardeFormat.h"

#include "exchange/framework/SimulationImport.h"
#include "exchange/framework/VuesImportExport.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/xml/DocumentXML.h"
#include "foundation/xml/SauvegardeurXML.h"
#include "foundation/xml/UtilitaireXML.h"

TLX_CLASS_IMPL(TImportExportSauvegardeFormat)

namespace {

constexpr const char16_t* SGeneral = u"GENERAL";

void Montrer(const String& AMessage) {
    MessageSimple(true, AMessage, String(), GMS_Erreur, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
}

} // namespace

TImportExportSauvegardeFormat::TImportExportSauvegardeFormat() : FProprietes(std::make_unique<TProprietes>()) {}

TImportExportSauvegardeFormat::~TImportExportSauvegardeFormat() = default;

String TImportExportSauvegardeFormat::Charger(const String& AFileName, const char16_t* ARacine,
                                              const char16_t* AAutreRacine) {
    std::string octets;
    try {
        TFileStream fichier(AFileName, fmOpenRead | fmShareDenyWrite);
        const int64_t taille = fichier.Size();
        if (taille > TailleMaximale) return Format(format_messages::RS_FormatTropGrand, AFileName);
        octets.resize(size_t(taille));
        if (taille > 0) fichier.ReadBuffer(octets.data(), int32_t(taille));
    } catch (const Exception& e) {
        return Format(utilitaire_xml_messages::RS_ErreurChargement, e.Message(), 0);
    }
    const TDocumentXML document = TDocumentXML::Creer();
    if (!document.LoadOctets(octets)) {
        const TErreurAnalyseXML& erreur = document.ParseError();
        return Format(utilitaire_xml_messages::RS_ErreurChargement, erreur.Raison, erreur.Ligne);
    }
    for (const TNoeudXML& n : document.Node().ChildNodes())
        if (n.NodeType() == ntTypeDocument) return Format(format_messages::RS_FormatAvecDTD, AFileName);
    const TNoeudXML racine = document.DocumentElement();
    if (!racine || racine.NodeName() != ARacine) return Format(AAutreRacine, AFileName);
    // Read aside: a tree that does not read whole leaves the former one.
    auto lu = std::make_unique<TProprietes>();
    try {
        TSauvegardeurXML::LireXML(*lu, racine);
    } catch (const Exception& e) {
        return e.Message();
    }
    FProprietes = std::move(lu);
    return {};
}

TProprietes* TImportExportSauvegardeFormat::General(bool AVider) {
    TProprietes::TypeValeurProp valeur;
    if (!FProprietes->TrouverValeur(SGeneral, valeur) || valeur.TypeProp() != TProprietes::tvProprietes) {
        FProprietes->Affecter(SGeneral, new TProprietes);
        FProprietes->TrouverValeur(SGeneral, valeur);
    }
    TProprietes* general = valeur.AsProprietes();
    if (AVider) general->Vider();
    return general;
}

bool TImportExportSauvegardeFormat::Ecrire(const String& AFile, const char16_t* ARacine) {
    try {
        const TDocumentXML document = TDocumentXML::Creer();
        const TNoeudXML racine = TUtilitaireXML::InitialiserEnteteFichierExport(document, ARacine, u"UTF-8", u"1.0", u"yes");
        TSauvegardeurXML::EcrireXML(*FProprietes, racine);
        document.Save(AFile);
        return true;
    } catch (const Exception& e) {
        Montrer(e.Message());
        return false;
    }
}

bool TImportExportSauvegardeFormat::LireLesParametresDExport(const String& AFileName, TViewExportBase* AViewBase,
                                                             TViewExportCible* AViewCible, bool AInitialisation) {
    const String erreur = Charger(AFileName, u"EXPORT", format_messages::RS_PasUnFormatExport);
    if (!erreur.empty() && !AInitialisation) {
        Montrer(erreur);
        return false;
    }
    if (AViewCible) AViewCible->LireOptions(General(false));
    if (AViewBase) AViewBase->LireOptions(FProprietes.get());
    return erreur.empty();
}

bool TImportExportSauvegardeFormat::EcrireLesParametresDExport(const String& AFile, TViewExportBase* AViewBase,
                                                               TViewExportCible* AViewCible) {
    TProprietes* general = General(true);
    if (AViewCible) AViewCible->EcrireOptions(general);
    if (AViewBase) AViewBase->EcrireOptions(FProprietes.get());
    return Ecrire(AFile, u"EXPORT");
}

bool TImportExportSauvegardeFormat::LireLesParametresDImport(const String& AFileName, TViewImportBase* AViewBase,
                                                             TViewImportSimulation* AViewSource,
                                                             TCorrespondanceImport* ACorresp, bool AInitialisation) {
    FErreurLecture = Charger(AFileName, u"IMPORT", format_messages::RS_PasUnFormatImport);
    // What the window shows is what it imports: a format not read leaves the views as they were,
    // at the start too (the window keeps the options it shows).
    if (!FErreurLecture.empty()) {
        if (!AInitialisation) Montrer(FErreurLecture);
        return false;
    }
    if (AViewSource) AViewSource->LireOptions(General(false));
    LireLaCorrespondance(AViewBase, AViewSource, ACorresp);
    return true;
}

void TImportExportSauvegardeFormat::LireLaCorrespondance(TViewImportBase* AViewBase, TViewImportSimulation* AViewSource,
                                                         TCorrespondanceImport* ACorresp) {
    if (AViewBase) AViewBase->LireOptions(FProprietes.get(), ACorresp);
    if (AViewSource && AViewBase) AViewSource->LireOptionsTable(FProprietes.get(), AViewBase->GetNomRefTableCourante());
}

void TImportExportSauvegardeFormat::LireLaCorrespondance(TViewImportBase* AViewBase, TCorrespondanceImport* ACorresp) {
    LireLaCorrespondance(AViewBase, nullptr, ACorresp);
}

bool TImportExportSauvegardeFormat::EcrireLesParametresDImport(const String& AFile, TViewImportBase* AViewBase,
                                                               TCorrespondanceImport* ACorresp,
                                                               TViewImportSimulation* AViewSource) {
    TProprietes* general = General(true);
    if (AViewSource) AViewSource->EcrireOptions(general);
    if (AViewBase) AViewBase->EcrireOptions(FProprietes.get(), ACorresp);
    if (AViewBase && AViewSource) AViewSource->EcrireOptionsTable(FProprietes.get(), AViewBase->GetNomRefTableCourante());
    return Ecrire(AFile, u"IMPORT");
}
