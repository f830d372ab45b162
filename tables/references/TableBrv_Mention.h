#pragma once
// The mentions a class council gives a pupil for a period (congratulations, encouragement,
// warnings). Four are predefined, each at most once; like the users' own they may be renamed
// and deleted. Labels are unique.

#include "tables/pattern/TablePattern.h"

enum TypeOrigineCreationMention : uint8_t {
    OCMent_Utilisateur,
    OCMent_Expl_Felicitations,
    OCMent_Expl_Encouragements,
    OCMent_Expl_AvertissementDeTravail,
    OCMent_Expl_AvertissementDeConduite
};
TLX_ENUM(TypeOrigineCreationMention, OCMent_Utilisateur, OCMent_Expl_Felicitations, OCMent_Expl_Encouragements,
         OCMent_Expl_AvertissementDeTravail, OCMent_Expl_AvertissementDeConduite)

struct TypeMention {
    uint32_t Ident;
    String Libelle; // unique
    TypeOrigineCreationMention OrigineCreation;
};
TLX_RECORD(TypeMention, Ident, Libelle, OrigineCreation)

class TXiMention_Base : public TXiClientServeur<TypeMention> {
    TLX_CLASS(TXiMention_Base, TXiClientServeur<TypeMention>)
public:
    TXiMention_Base();

    TIndexComparaison<TypeMention>* IndexLibelle; // unique
    TIndexComparaison<TypeMention>* IndexOrigine; // the predefined mentions, unique
};

class TXiMention : public TXiMention_Base {
    TLX_CLASS(TXiMention, TXiMention_Base)
public:
    TXiClientServeur_* CreerTableVide() const override { return new TXiMention; }
    TypeModeIndexation FiltreIndex(const TypeMention& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    // Any existing mention, predefined or not.
    bool EstModifiable(uint32_t ANumero) override { return Existe(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return Existe(ANumero); }

    // The four predefined mentions, found by origin, else by label (which then takes the
    // origin), else (unless only looking) created.
    void TrouverOuCreerMentionsPredefinies(bool ARechercheSeule);
    // 0 for OCMent_Utilisateur or none.
    uint32_t MentionDOrigine(TypeOrigineCreationMention AOrigine);
    // The predefined origin of a label, compared whole and untrimmed, ignoring case in the
    // user's locale; OCMent_Utilisateur when none.
    static TypeOrigineCreationMention OrigineDeLibelleMention(const String& ALibelle);
};
