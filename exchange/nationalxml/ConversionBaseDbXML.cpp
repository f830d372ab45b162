#include "exchange/nationalxml/ConversionBaseDbXML.h"

#include "exchange/importdb/ChampString.h"
#include "exchange/importdb/Index.h"
#include "exchange/importdb/TablesTransitoires.h"
#include "foundation/rtl/Format.h"

#include <charconv>
#include <cmath>
#include <string>

namespace conversion_base_db_xml {
// The digits at APosition (at least one, at most AMax) as a number; -1 without.
int64_t LireNombre(const String& ATexte, size_t& APosition, size_t AMax) {
    int64_t valeur = 0;
    size_t n = 0;
    while (APosition < ATexte.size() && n < AMax && ATexte[APosition] >= u'0' && ATexte[APosition] <= u'9') {
        valeur = valeur * 10 + (ATexte[APosition] - u'0');
        ++APosition;
        ++n;
    }
    return n ? valeur : -1;
}

// Three numbers separated by ASeparateur, then the end or a blank or "T" before a time.
bool LireTriplet(const String& ATexte, char16_t ASeparateur, size_t AMax1, size_t AMax2, size_t AMax3,
                 int64_t& A1, int64_t& A2, int64_t& A3) {
    size_t p = 0;
    A1 = LireNombre(ATexte, p, AMax1);
    if (A1 < 0 || p >= ATexte.size() || ATexte[p++] != ASeparateur) return false;
    A2 = LireNombre(ATexte, p, AMax2);
    if (A2 < 0 || p >= ATexte.size() || ATexte[p++] != ASeparateur) return false;
    A3 = LireNombre(ATexte, p, AMax3);
    if (A3 < 0) return false;
    return p == ATexte.size() || ATexte[p] == u' ' || ATexte[p] == u'T';
}

TDateTime Date(int64_t AAnnee, int64_t AMois, int64_t AJour) {
    TDateTime d;
    return TryEncodeDate(int(AAnnee), int(AMois), int(AJour), d) ? d : TDateTime(0);
}
} // namespace conversion_base_db_xml

TDateTime TConversionBaseDbXML::ConvertirEnDate(const String& ATexte) {
    int64_t j, m, a;
    if (!conversion_base_db_xml::LireTriplet(ATexte, u'/', 2, 2, 4, j, m, a)) return TDateTime(0);
    return conversion_base_db_xml::Date(a, m, j);
}

TDateTime TConversionBaseDbXML::ConvertirEnDateXML(const String& ATexte) {
    int64_t a, m, j;
    if (!conversion_base_db_xml::LireTriplet(ATexte, u'-', 4, 2, 2, a, m, j)) return TDateTime(0);
    return conversion_base_db_xml::Date(a, m, j);
}

int32_t TConversionBaseDbXML::ConvertirEnEntier(const String& ATexte) {
    if (ATexte.empty() || ATexte.size() > 10) return -1;
    size_t p = 0;
    const int64_t v = conversion_base_db_xml::LireNombre(ATexte, p, 10);
    if (v < 0 || p != ATexte.size() || v > INT32_MAX) return -1;
    return int32_t(v);
}

double TConversionBaseDbXML::ConvertirEnReel(const String& ATexte) {
    double valeur = 0;
    return ATexte.size() <= 64 && TryStrToFloat(ATexte, u".", valeur) ? valeur : 0;
}

bool TConversionBaseDbXML::ConvertirEnBooleen(const String& ATexte) {
    if (SameText(ATexte, u"true")) return true;
    if (SameText(ATexte, u"false") || ATexte.empty()) return false;
    size_t p = ATexte[0] == u'-' ? 1 : 0;
    const size_t debut = p;
    while (p < ATexte.size() && ATexte[p] >= u'0' && ATexte[p] <= u'9') ++p;
    if (p == debut || p != ATexte.size()) return false;
    for (size_t i = debut; i < p; ++i)
        if (ATexte[i] != u'0') return true;
    return false;
}

String TConversionBaseDbXML::ConvertirDeDate(TDateTime ADate) {
    int a, m, j;
    DecodeDate(ADate, a, m, j);
    return Format(u"%.4d-%.2d-%.2d", a, m, j);
}

String TConversionBaseDbXML::ConvertirDeEntier(uint32_t AEntier, uint32_t AMin, uint32_t AMax) {
    constexpr uint32_t sansBorne = 4294967295u;
    if (AMin != sansBorne && AEntier < AMin) AEntier = AMin;
    if (AMax != sansBorne && AEntier > AMax) AEntier = AMax;
    return FromUtf8(std::to_string(AEntier));
}

String TConversionBaseDbXML::ConvertirDeReel(double AReel) {
    if (AReel == 0) return {};
    char tampon[64];
    const auto [fin, ec] = std::to_chars(tampon, tampon + sizeof tampon, AReel);
    return ec == std::errc() ? FromUtf8(std::string_view(tampon, size_t(fin - tampon))) : String();
}

String TConversionBaseDbXML::DureeDeMinutesEnChaineSTS(int32_t ADureeMinutes) {
    return Format(u"%.2d%.2d", ADureeMinutes / 60, ADureeMinutes % 60);
}

namespace {

// A transient article of the class holding the key AChaine, with the number of the table's
// key index; null (nothing to recycle) when the key, the base, the table or the class is
// missing.
TArticleDbXML* ArticleDeCle(const String& AChaine, TClasseArticle AClasseArticle, TBaseDbXML* ABase,
                            TTableDbXML*& ATable, int32_t& AIndex) {
    AIndex = IndiceArticleNul;
    if (AChaine.empty() || !ABase) return nullptr;
    ATable = ABase->TableDeClasse(AClasseArticle);
    if (!ATable) return nullptr;
    TArticle_* a = CreerArticleTransitoire(ATable->ClasseArticle(), nullptr, IndiceArticleNul);
    auto* article = dynamic_cast<TArticleDbXML*>(a);
    if (!article) {
        if (a) a->Recycler();
        return nullptr;
    }
    article->Base = ABase;
    article->SetCle(AChaine, AIndex);
    return article;
}

ComPtr<IErreurStatut> ErreurArticleInexistant(const String& AChaine, TClasseArticle AClasseArticle, bool AGrave) {
    return ErreurStatutDbXML(
        Format(conversion_db_xml_messages::RS_ArticleInexistant, String(AClasseArticle->Name), AChaine),
        AGrave ? statut_db_xml::ErreurAffichee : statut_db_xml::AvertissementAffiche);
}

} // namespace

TArticleDbXML* TConversionBaseDbXML::GetArticle(const String& AChaine, TClasseArticle AClasseArticle,
                                                ComPtr<IErreurStatut>& AErreur, TBaseDbXML* ABase,
                                                bool AGrave) {
    AErreur = nullptr;
    TTableDbXML* table = nullptr;
    int32_t index;
    TArticleDbXML* article = ArticleDeCle(AChaine, AClasseArticle, ABase, table, index);
    if (!article) return nullptr;
    if (index != IndiceArticleNul && article->Chercher(table, index) == rrExact) return article;
    article->Recycler();
    AErreur = ErreurArticleInexistant(AChaine, AClasseArticle, AGrave);
    return nullptr;
}

TypeReferenceArticle TConversionBaseDbXML::GetReference(const String& AChaine, TClasseArticle AClasseArticle,
                                                        ComPtr<IErreurStatut>& AErreur, TBaseDbXML* ABase,
                                                        bool AGrave) {
    AErreur = nullptr;
    TTableDbXML* table = AChaine.empty() || !ABase ? nullptr : ABase->TableDeClasse(AClasseArticle);
    if (!table) return ReferenceArticleNulle;
    // A key held in one string field, indexed alone: the index is searched with the text itself,
    // as it would be with an article holding it.
    int32_t champ;
    const String* nomIndex = nullptr;
    if (table->CleDecrite(champ, nomIndex)) {
        const int32_t numeroIndex = table->GetNumeroIndexParNom(*nomIndex);
        TIndex* index = numeroIndex == IndiceArticleNul ? nullptr : table->IndexNumero(numeroIndex);
        if (numeroIndex == IndiceArticleNul || (index && index->Composants.size() == 1 &&
                                                index->Composants[0].NumeroChamp == champ &&
                                                index->Composants[0].Champ->InheritsFrom(&TChampString::ClassInfo))) {
            const int32_t indice = index ? index->ChercherValeurCle(&AChaine) : IndiceArticleNul;
            if (indice != IndiceArticleNul && table->IndiceValide(indice)) return {indice, table};
            AErreur = ErreurArticleInexistant(AChaine, AClasseArticle, AGrave);
            return ReferenceArticleNulle;
        }
    }
    int32_t index;
    TArticleDbXML* article = ArticleDeCle(AChaine, AClasseArticle, ABase, table, index);
    if (!article) return ReferenceArticleNulle;
    TypeReferenceArticle reference = ReferenceArticleNulle;
    if (index != IndiceArticleNul) {
        TypeResultatRecherche resultat;
        const int32_t position = table->Chercher(article, index, resultat);
        const TypeIndiceArticle numero =
            resultat == rrExact ? table->NumeroALaPosition(position, index) : IndiceArticleNul;
        if (numero != IndiceArticleNul && table->IndiceValide(numero - 1)) reference = {numero - 1, table};
    }
    article->Recycler();
    if (EstReferenceNulle(reference)) AErreur = ErreurArticleInexistant(AChaine, AClasseArticle, AGrave);
    return reference;
}
