#pragma once
// The streams of the national statistics, one per (kind, short label). Forty are predefined
// and fixed: they are neither modified nor deleted.

#include "tables/pattern/TablePattern.h"

enum TypeOrigineCreationFiliere : uint8_t {
    OCF_Utilisateur,
    OCF_Pre_College_6eme,
    OCF_Pre_College_5eme,
    OCF_Pre_College_4eme,
    OCF_Pre_College_3eme,
    OCF_Pre_College_Autres,
    OCF_Pre_College_Segpa,
    OCF_Pre_Lycee_2ndDetermination,
    OCF_Pre_Lycee_Autres2nd,
    OCF_Pre_Lycee_1ereS,
    OCF_Pre_Lycee_1ereL,
    OCF_Pre_Lycee_1ereES,
    OCF_Pre_Lycee_1ereSTI,
    OCF_Pre_Lycee_1ereSTL,
    OCF_Pre_Lycee_1ereSMS,
    OCF_Pre_Lycee_1ereSTT,
    OCF_Pre_Lycee_Autres1ereTechno,
    OCF_Pre_Lycee_1ereAdaptation,
    OCF_Pre_Lycee_TerS,
    OCF_Pre_Lycee_TerL,
    OCF_Pre_Lycee_TerES,
    OCF_Pre_Lycee_TerSTI,
    OCF_Pre_Lycee_TerSTL,
    OCF_Pre_Lycee_TerSMS,
    OCF_Pre_Lycee_TerSTT,
    OCF_Pre_Lycee_AutresTerTechno,
    OCF_Pre_Pro_CAP1Production,
    OCF_Pre_Pro_CAP1Services,
    OCF_Pre_Pro_CAP2Production,
    OCF_Pre_Pro_CAP2Services,
    OCF_Pre_Pro_2ndProBEPProduction,
    OCF_Pre_Pro_2ndProBEPServices,
    OCF_Pre_Pro_TerProBEPProduction,
    OCF_Pre_Pro_TerProBEPServices,
    OCF_Pre_Pro_1ereProBacProduction,
    OCF_Pre_Pro_1ereProBacServices,
    OCF_Pre_Pro_TerProBacProproduction,
    OCF_Pre_Pro_TerProBacServices,
    OCF_Pre_Pro_4emeTechno,
    OCF_Pre_Pro_3emeTechno,
    OCF_Pre_Pro_AutresPro
};
TLX_ENUM(TypeOrigineCreationFiliere, OCF_Utilisateur, OCF_Pre_College_6eme, OCF_Pre_College_5eme,
         OCF_Pre_College_4eme, OCF_Pre_College_3eme, OCF_Pre_College_Autres, OCF_Pre_College_Segpa,
         OCF_Pre_Lycee_2ndDetermination, OCF_Pre_Lycee_Autres2nd, OCF_Pre_Lycee_1ereS, OCF_Pre_Lycee_1ereL,
         OCF_Pre_Lycee_1ereES, OCF_Pre_Lycee_1ereSTI, OCF_Pre_Lycee_1ereSTL, OCF_Pre_Lycee_1ereSMS,
         OCF_Pre_Lycee_1ereSTT, OCF_Pre_Lycee_Autres1ereTechno, OCF_Pre_Lycee_1ereAdaptation,
         OCF_Pre_Lycee_TerS, OCF_Pre_Lycee_TerL, OCF_Pre_Lycee_TerES, OCF_Pre_Lycee_TerSTI,
         OCF_Pre_Lycee_TerSTL, OCF_Pre_Lycee_TerSMS, OCF_Pre_Lycee_TerSTT, OCF_Pre_Lycee_AutresTerTechno,
         OCF_Pre_Pro_CAP1Production, OCF_Pre_Pro_CAP1Services, OCF_Pre_Pro_CAP2Production,
         OCF_Pre_Pro_CAP2Services, OCF_Pre_Pro_2ndProBEPProduction, OCF_Pre_Pro_2ndProBEPServices,
         OCF_Pre_Pro_TerProBEPProduction, OCF_Pre_Pro_TerProBEPServices, OCF_Pre_Pro_1ereProBacProduction,
         OCF_Pre_Pro_1ereProBacServices, OCF_Pre_Pro_TerProBacProproduction, OCF_Pre_Pro_TerProBacServices,
         OCF_Pre_Pro_4emeTechno, OCF_Pre_Pro_3emeTechno, OCF_Pre_Pro_AutresPro)

enum TypeGenreFiliere : uint8_t { College, Lycee, Professionnel };
TLX_ENUM(TypeGenreFiliere, College, Lycee, Professionnel)

struct TypeFiliere {
    uint32_t Ident;
    TypeOrigineCreationFiliere OrigineCreation;
    TypeGenreFiliere Genre;
    String LibelleCourt;
    String LibelleLong;
    bool Visible; // offered in lists
};
TLX_RECORD(TypeFiliere, Ident, OrigineCreation, Genre, LibelleCourt, LibelleLong, Visible)

class TXiFiliere_Base : public TXiClientServeur<TypeFiliere> {
    TLX_CLASS(TXiFiliere_Base, TXiClientServeur<TypeFiliere>)
public:
    TXiFiliere_Base();

    TIndexComparaison<TypeFiliere>* IndexGenreLibelleCourt; // unique
    TIndexComparaison<TypeFiliere>* IndexOrigine;           // the predefined streams alone
};

class TXiFiliere : public TXiFiliere_Base {
    TLX_CLASS(TXiFiliere, TXiFiliere_Base)
public:
    static constexpr uint32_t NombreFilieresPredefinies = 40;

    TypeModeIndexation FiltreIndex(const TypeFiliere& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    // An existing user stream only.
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override { return EstModifiable(ANumero); }

    // The predefined stream whose label the text is (trimmed, ignoring case); else
    // OCF_Utilisateur.
    static TypeOrigineCreationFiliere OrigineDeLibelleFiliere(const String& ALibelle);
    // The label and the kind of a predefined stream.
    static String LibelleFiliere(TypeOrigineCreationFiliere AOrigine);
    static TypeGenreFiliere GenreFiliere(TypeOrigineCreationFiliere AOrigine);
    // 0 for OCF_Utilisateur or when none.
    uint32_t FilierePredefinie(TypeOrigineCreationFiliere AOrigine);
    // Finds or makes the forty predefined streams: by origin, else by (kind, short label)
    // (then given the origin), else created visible with the label as short and long label.
    void TrouverOuCreerFilieresPredefinies(bool ARechercheSeule);
};
