#pragma once
// The pattern of the SIECLE record classes: each describes its fields once (number, element,
// kind of value, target class of a reference and whether an unknown key is an error), and the
// reader's questions (elements, field names, conversion, key) are answered from it.
//
//     class TArticleDbSconetBEEGeoCommune : public TArticleDbXMLSconet {
//         TLX_CLASS(TArticleDbSconetBEEGeoCommune, TArticleDbXMLSconet)
//         TLX_CHAMPS_ARTICLE((1, CodeCommuneInsee, String), ...)
//     public:
//         using TArticleDbXMLSconet::TArticleDbXMLSconet;
//         static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable); // adds
//         "CommuneParCodeInsee" TDescriptionsChampsSconet DescriptionChamps() const override;         // {1,
//         u"CODE_COMMUNE_INSEE", VS_Texte}... const char16_t* ElementArticle() const override { return
//         u"COMMUNE"; } int32_t ChampCle() const override { return 1; } const char16_t* NomIndexCle() const
//         override { return u"CommuneParCodeInsee"; }
//     };

#include "exchange/nationalxml/BaseDbXML.h"

#include <span>

class TDbXMLReader;

enum TypeValeurSconet : uint8_t { VS_Texte, VS_Date, VS_Reel, VS_Cardinal, VS_Booleen, VS_Reference };

struct TDescriptionChampSconet {
    int32_t Numero;
    const char16_t* Element; // null: no element reaches the field
    TypeValeurSconet Genre;
    TClasseArticle Cible = nullptr; // VS_Reference
    bool Grave = false;             // an unknown key is an error, not a warning
};
using TDescriptionsChampsSconet = std::span<const TDescriptionChampSconet>;

// A table element nested in the article's own element.
struct TTableImbriqueeSconet {
    const char16_t* Element;
    TClasseArticle Classe;
    bool UnArticle = false;
};
using TTablesImbriqueesSconet = std::span<const TTableImbriqueeSconet>;

class TArticleDbXMLSconet : public TArticleDbXML {
    TLX_CLASS(TArticleDbXMLSconet, TArticleDbXML)
public:
    using TArticleDbXML::TArticleDbXML;

    virtual TDescriptionsChampsSconet DescriptionChamps() const = 0;
    // The article's own element; null for a class read as a one-article element.
    virtual const char16_t* ElementArticle() const { return nullptr; }
    virtual TTablesImbriqueesSconet TablesImbriquees() const { return {}; }
    // The key field and its index; 0 and null without key.
    virtual int32_t ChampCle() const { return 0; }
    virtual const char16_t* NomIndexCle() const { return nullptr; }

    void DeclarerAssociations(TDbXMLReader* AReader) override;
    void DeclarerChamps(TDbXMLReader* AReader) override;
    void Convertir(int32_t ANumeroChamp, const String& ATexte, ComPtr<IErreurStatut>& AErreur) override;
    String GetCle() override;
    void SetCle(const String& ATexte, int32_t& ANumeroIndex) override;
    bool DecrireCle(int32_t& AChamp, String& ANomIndex) const override;
};
