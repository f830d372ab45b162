#include "exchange/echangenational/XMLWriter.h"

#include "exchange/echangenational/ArticleImportExport.h"
#include "exchange/echangenational/DialoguesSTS.h"
#include "exchange/echangenational/ElementsSTS.h"
#include "exchange/echangenational/ImportExportSTS.h"
#include "exchange/echangenational/TablesImportExport.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"
#include "foundation/xml/UtilitaireXML.h"

#include <algorithm>

namespace echange_national {

using namespace messages_writer_sts;

TCustomWriter::~TCustomWriter() {
    for (TCustomWriter* fils : FListeFils) {
        std::erase(fils->FListeParent, this);
        if (fils->FListeParent.empty()) delete fils;
    }
}

TXMLWriter::TXMLWriter(TImportExport* AImportExport, TXMLWriter* AParent, const TAssociationCleBase& AInfosBalise)
    : FImportExport(AImportExport), FNomBalise(AInfosBalise.FNom), FTypeNoeud(AInfosBalise.FType),
      FTypeArticle(AInfosBalise.FArticleType), FValeurSiConstante(AInfosBalise.FValeurSiConstante),
      FDoitAvoirDesFils(AInfosBalise.FDoitAvoirDesFils) {
    if (AParent) FListeParent.push_back(AParent);
    if (FTypeArticle != AR_AUCUN)
        FAssociationIDChampNomBalise = std::make_unique<TListeAssociationsIDChampNomBalise>(AImportExport, FTypeArticle);
}

TXMLWriter::~TXMLWriter() = default;

void TXMLWriter::AjouterWriterFils(TXMLWriter* AXMLWriter) {
    if (!AXMLWriter) return;
    FListeFils.push_back(AXMLWriter);
    AXMLWriter->FListeParent.push_back(this);
}

int32_t TXMLWriter::NombreTotalArticlesAEcrire() const {
    int32_t nombre = 0;
    if (FTypeArticle != AR_AUCUN)
        if (const TTableImportExport* table = FImportExport->TrouverTableDeTypeArticle(FTypeArticle))
            nombre = table->NombreArticles();
    for (const TCustomWriter* fils : FListeFils) nombre += static_cast<const TXMLWriter*>(fils)->NombreTotalArticlesAEcrire();
    return nombre;
}

void TXMLWriter::ImporterStructure(ComPtr<IErreurStatut>& AErreur) {
    AErreur = TUtilitaireXML::GetXMLDocument(FXMLDoc, String(), false);
    if (AErreur) return;
    FXMLDoc.SetIndentationAuto(true);
    const TNoeudXML racine = TUtilitaireXML::InitialiserEnteteFichierExport(FXMLDoc, FNomBalise, u"ISO-8859-15", u"1.0");
    TStructureExportSTSWeb structure(FImportExport);
    structure.CreerStructureWriter(this, TStructureExportSTSWeb::MC_STATIQUE, AErreur);
    if (AErreur) return;
    TEcranPatienceSTS* ecran = FImportExport->Dialogues() ? FImportExport->Dialogues()->EcranPatience() : nullptr;
    if (ecran) {
        ecran->Position = 0;
        ecran->Maximum = NombreTotalArticlesAEcrire();
        ecran->Texte = RS_CreationStructure;
        ecran->Etapes.push_back(RS_CreationStructure);
        FImportExport->AddTrace(ST_OK, RS_DebutConversion);
    }
    EcrireNoeud(racine, nullptr, AErreur);
    if (ecran) ecran->Position = ecran->Maximum;
}

void TXMLWriter::SaveToFile(const String& AChemin, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (!FXMLDoc) {
        AErreur = ErreurSTS(RS_DocumentNonAffecte, statut_sts::ErreurAffichee);
        return;
    }
    try {
        FXMLDoc.Save(AChemin);
    } catch (const Exception&) {
        AErreur = ErreurSTS(Format(RS_ErreurEcriture, AChemin), statut_sts::ErreurAffichee);
        return;
    }
    FImportExport->AddTrace(ST_OK, Format(RS_Sauvegarde, AChemin));
}

void TXMLWriter::EcrireFils(const TNoeudXML& ANoeud, TArticleImportExport* AArticleParent,
                            ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    for (TCustomWriter* fils : FListeFils) {
        auto* writer = static_cast<TXMLWriter*>(fils);
        writer->FArticleParent = AArticleParent;
        writer->EcrireNoeud(ANoeud, AArticleParent, AErreur);
        if (AErreur) return;
    }
}

void TXMLWriter::EcrireNoeud(const TNoeudXML& ANoeud, TArticleImportExport* AArticleParent,
                             ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    switch (FTypeNoeud) {
    case TN_NoeudRacine:
        EcrireFils(ANoeud, AArticleParent, AErreur);
        break;
    case TN_NoeudTable:
    case TN_NoeudConteneur: {
        TNoeudXML element;
        AErreur = TUtilitaireXML::AjouterXMLNode(ANoeud, FNomBalise, element);
        if (AErreur) return;
        EcrireFils(element, AArticleParent, AErreur);
        if (FDoitAvoirDesFils && !element.HasChildNodes()) TUtilitaireXML::SupprimerNode(element);
        break;
    }
    case TN_NoeudArticle:
    case TN_NoeudTableChamp:
        EcrireArticles(ANoeud, AArticleParent, AErreur);
        break;
    case TN_NoeudValeurConstante:
        AErreur = TUtilitaireXML::AjouterXMLNodeElement(ANoeud, FNomBalise, FValeurSiConstante);
        break;
    default:
        break;
    }
}

void TXMLWriter::EcrireArticles(const TNoeudXML& ANoeud, TArticleImportExport* AArticleParent,
                                ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    TTableImportExport* table = FImportExport->TrouverTableDeTypeArticle(FTypeArticle);
    if (!table) {
        AErreur = ErreurSTS(RS_TableNonChargee, statut_sts::ErreurJournalisee);
        return;
    }
    std::vector<uint32_t> numeros;
    if (AArticleParent) {
        if (!table->ArticlesRattaches(AArticleParent, numeros)) numeros.clear();
    } else {
        numeros = table->Numeros();
    }
    for (const uint32_t numero : numeros) {
        // Only the last record's error is the answer.
        AErreur = nullptr;
        TArticleImportExport* article = table->Enregistrement(numero, FImportExport);
        if (!article) continue;
        article->FArticlePere = AArticleParent;
        if (!article->DoitEtreEcrit(AErreur)) continue;
        TNoeudXML noeud = ANoeud;
        if (FTypeNoeud == TN_NoeudArticle) {
            AErreur = TUtilitaireXML::AjouterXMLNode(ANoeud, FNomBalise, noeud);
            if (AErreur) continue;
        }
        EcrireChamps(noeud, article, AErreur);
        if (!AErreur) EcrireFils(noeud, article, AErreur);
    }
}

void TXMLWriter::EcrireChamps(const TNoeudXML& ANoeud, TArticleImportExport* AArticle,
                              ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    FImportExport->PatienceStepIt();
    if (!FAssociationIDChampNomBalise) return;
    for (int32_t i = 0; i < FAssociationIDChampNomBalise->GetNombreDAssociations(); ++i) {
        const TAssociationIDChampNomBalise* balise = FAssociationIDChampNomBalise->GetItems(i);
        String texte;
        ComPtr<IErreurStatut> erreur;
        AArticle->GetValeurAttribut(balise->FId, texte, erreur);
        if (erreur && (StatutSTS(erreur.get()) & statut_sts::BitErreur)) {
            AErreur = erreur;
            return;
        }
        if (!balise->FBaliseObligatoire) {
            ComPtr<IErreurStatut> defaut;
            if (AArticle->EstValeurParDefautParNumeroChamp(balise->FId, defaut)) continue;
        }
        // A failure to add the field leaves it out.
        if (balise->FIsAttribute)
            TUtilitaireXML::AjouterXMLNodeAttribut(ANoeud, balise->FNom, texte);
        else
            TUtilitaireXML::AjouterXMLNodeElement(ANoeud, balise->FNom, texte);
    }
}

void TStructureExportSTSWeb::CreerStructureWriter(TXMLWriter* AXMLWriterRoot, TypeModeCreation AModeCreation,
                                                  ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (AModeCreation != MC_STATIQUE) return;
    TListeAssociationsCleBase* elements = FImportExport->GetListeAssociationsCleBase();
    std::vector<TXMLWriter*> connus{AXMLWriterRoot};
    std::vector<std::unique_ptr<TXMLWriter>> orphelins;
    // The writer of a name, made from the first description of that name when there is none.
    const auto writerDe = [&](const String& ANom, const TAssociationCleBase* ADescription) -> TXMLWriter* {
        for (TXMLWriter* w : connus)
            if (w->FNomBalise == ANom) return w;
        if (!ADescription) ADescription = elements->GetInfoBaliseDeNom(ANom);
        if (!ADescription) return nullptr;
        orphelins.push_back(std::make_unique<TXMLWriter>(FImportExport, nullptr, *ADescription));
        connus.push_back(orphelins.back().get());
        return connus.back();
    };
    for (int32_t i = 0; i < elements->GetNombreTotal(); ++i) {
        const TAssociationCleBase* description = elements->GetInfoBaliseDIndex(i);
        if (!description) continue;
        TXMLWriter* writer = writerDe(description->FNom, description);
        if (description->FNomBalisePere.empty()) continue;
        TXMLWriter* parent = writerDe(description->FNomBalisePere, nullptr);
        if (!parent || !writer || writer == AXMLWriterRoot) continue;
        if (std::find(parent->FListeFils.begin(), parent->FListeFils.end(), writer) == parent->FListeFils.end())
            parent->AjouterWriterFils(writer);
    }
    // Hung writers belong to their parents from now on; the others go with this builder.
    for (auto& w : orphelins)
        if (!w->FListeParent.empty()) static_cast<void>(w.release());
}

} // namespace echange_national
