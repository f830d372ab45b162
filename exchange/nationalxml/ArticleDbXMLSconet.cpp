#include "exchange/nationalxml/ArticleDbXMLSconet.h"

#include "exchange/importdb/Table.h"
#include "exchange/nationalxml/ConversionBaseDbXML.h"
#include "exchange/nationalxml/DbXMLReader.h"

#include <algorithm>

TLX_CLASS_IMPL(TArticleDbXMLSconet)

void TArticleDbXMLSconet::DeclarerAssociations(TDbXMLReader* AReader) {
    if (const char16_t* element = ElementArticle())
        AReader->AjouterAssociation(element, TN_NoeudArticle, nullptr);
    for (const TTableImbriqueeSconet& t : TablesImbriquees())
        AReader->AjouterAssociation(t.Element, t.UnArticle ? TN_NoeudTableArticle : TN_NoeudTable, t.Classe);
}

void TArticleDbXMLSconet::DeclarerChamps(TDbXMLReader* AReader) {
    int32_t dernier = 0;
    for (const TDescriptionChampSconet& c : DescriptionChamps()) dernier = std::max(dernier, c.Numero);
    AReader->DefinirNombreChamps(dernier + 1);
    for (const TDescriptionChampSconet& c : DescriptionChamps())
        if (c.Element) AReader->DefinirNomChamp(c.Numero, c.Element);
}

void TArticleDbXMLSconet::Convertir(int32_t ANumeroChamp, const String& ATexte,
                                    ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    const TDescriptionsChampsSconet descriptions = DescriptionChamps();
    // Most classes describe their fields in order from 1: the field's description is then at
    // its number - 1, found without a walk.
    const size_t place = size_t(ANumeroChamp - 1);
    const bool direct =
        ANumeroChamp >= 1 && place < descriptions.size() && descriptions[place].Numero == ANumeroChamp;
    for (const TDescriptionChampSconet& c : direct ? descriptions.subspan(place, 1) : descriptions) {
        if (c.Numero != ANumeroChamp) continue;
        switch (c.Genre) {
        case VS_Texte:
            SetChampString(c.Numero, ATexte);
            break;
        case VS_Date:
            SetChampDateTime(c.Numero, TConversionBaseDbXML::ConvertirEnDate(ATexte));
            break;
        case VS_Reel:
            SetChampReal(c.Numero, TConversionBaseDbXML::ConvertirEnReel(ATexte));
            break;
        case VS_Cardinal: {
            const int32_t v = TConversionBaseDbXML::ConvertirEnEntier(ATexte);
            SetChampCardinal(c.Numero, v < 0 ? 0 : uint32_t(v));
            break;
        }
        case VS_Booleen:
            SetChampBooleen(c.Numero, TConversionBaseDbXML::ConvertirEnBooleen(ATexte));
            break;
        case VS_Reference: {
            SetChampValeurReference(c.Numero,
                                    TConversionBaseDbXML::GetReference(ATexte, c.Cible, AErreur, Base, c.Grave));
            break;
        }
        }
        return;
    }
    ErreurChampInconnu(AErreur);
}

String TArticleDbXMLSconet::GetCle() {
    return ChampCle() > 0 ? GetChampString(ChampCle()) : String();
}

void TArticleDbXMLSconet::SetCle(const String& ATexte, int32_t& ANumeroIndex) {
    ANumeroIndex = IndiceArticleNul;
    if (ChampCle() <= 0) return;
    SetChampString(ChampCle(), ATexte);
    if (TTableDbXML* table = Base ? Base->TableDeClasse(ClasseArticle()) : nullptr)
        ANumeroIndex = table->GetNumeroIndexParNom(NomIndexCle());
}

bool TArticleDbXMLSconet::DecrireCle(int32_t& AChamp, String& ANomIndex) const {
    if (ChampCle() <= 0) return false;
    AChamp = ChampCle();
    ANomIndex = NomIndexCle();
    return true;
}
