#pragma once
// Net formatters: a binary formatter that also knows the sections of one base-file format
// (the file header with the base parameters, the data blocks, the journal commands). The
// base never reads or writes a section itself: it asks its list of formatter classes which
// class accepts a file, builds a formatter of that class over the file's stream and calls
// the section operations. Here: the interface, the defaults, and the list of classes with its
// selection rule; the formats themselves are those of the file layer's formatter classes.
//
//     TClasseNetFormatter c = liste->ChoisirClasse(formateurFichier, u".tlx");   // first Word
//     std::unique_ptr<TNetFormatter> f = TNetFormatter::CreerSurFormatter(c, formateurFichier);
//
// The journal sections that every format shares (CMD sections) are framed by the helpers
// EcrireSectionCommande / EstDebutSection / LireSectionCommande:
//
//     string "CMD" | int32 S | S bytes: the command written by EcrireObjetCommande

#include "foundation/product/TypesProduit.h"
#include "foundation/product/Version.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Resultat.h"

#include <memory>
#include <vector>

class TCommandeModification;
class TCustomNetDonnee;
class TNetFormatter;
struct TDescripteurNetFormatter;
using TClasseNetFormatter = const TDescripteurNetFormatter*;

struct INetFormatter : virtual IFormatter {
    static constexpr TGUID IID = TGUID::Parse("{C7CE68D5-9BC1-43B9-AD49-890A4CF81D71}");
    virtual void LireEnteteFichier(ComPtr<IResultat>& AResultat) = 0;
    virtual bool DonneeSuivante() = 0;
    // The block read into (owned by its base), null when none.
    virtual void LireNetDonnee(TCustomNetDonnee*& ANetDonnee, ComPtr<IResultat>& AResultat) = 0;
    virtual bool CommandeSuivante() = 0;
    // The command read; the caller owns it.
    virtual void LireCommande(std::unique_ptr<TCommandeModification>& ACommande,
                              ComPtr<IResultat>& AResultat) = 0;
    virtual void EcrireEnteteFichier(ComPtr<IResultat>& AResultat) = 0;
    virtual void EcrireNetDonnee(TCustomNetDonnee* ANetDonnee, ComPtr<IResultat>& AResultat) = 0;
    virtual void EcrireCommande(TCommandeModification* ACommande, ComPtr<IResultat>& AResultat) = 0;
};

// Maps a block name read from an older file to the current name.
struct INetTranslateurNomNetDonnee : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{AB69B256-2F5A-4B71-80F4-A321DA8A1CF4}");
    virtual void TraduireNomNetDonnee(const String& ANom, const TypeVersion& AVersion,
                                      String& ANomTraduit) = 0;
};

// What a net formatter takes from the base file it is built on: the file's full name and the
// binary formatter over the file's stream. The file layer's base file object answers it.
struct IFichierNetBaseFormatter : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{EB83B047-0DCD-4358-BB15-8E403824A7E4}");
    virtual String GetNom() = 0;
    virtual IBinaryFormatter* GetFormatter() = 0;
};

// The class reference of net formatters: the formatters' virtual constructor and three
// virtual class methods.
struct TDescripteurNetFormatter : TCustomFormatter::TDescripteur {
    TEncoding* (*FGetEncodageParDefaut)(TClasseNetFormatter Self);
    bool (*FAccepte)(TClasseNetFormatter Self, uint16_t ASignature, const String& AExtension,
                     IBinaryFormatter* AFormateur);
    TypeProduitVeltrane (*FGetProduitEcriture)(TClasseNetFormatter Self);

    TEncoding* GetEncodageParDefaut() const { return FGetEncodageParDefaut(this); }
    bool Accepte(uint16_t ASignature, const String& AExtension, IBinaryFormatter* AFormateur) const {
        return FAccepte(this, ASignature, AExtension, AFormateur);
    }
    TypeProduitVeltrane GetProduitEcriture() const { return FGetProduitEcriture(this); }

    template <class T>
    static constexpr TDescripteurNetFormatter Of(const char16_t* name, const TClassInfo* parent) {
        return {TCustomFormatter::TDescripteur::Of<T>(name, parent), &T::GetEncodageParDefaut, &T::Accepte,
                &T::GetProduitEcriture};
    }
};

class TNetFormatter : public TBinaryFormatter,
                      public virtual INetFormatter,
                      public virtual INetTranslateurNomNetDonnee {
public:
    using TDescripteur = TDescripteurNetFormatter;
    TLX_CLASS(TNetFormatter, TBinaryFormatter)
    TLX_INTERFACES(INetFormatter, INetTranslateurNomNetDonnee)
public:
    using IFormatterTypesSimples::Read;
    using IFormatterTypesSimples::Write;
    using TBinaryFormatter::TBinaryFormatter;

    // A strict formatter of the class over the stream of the file's formatter, whose text
    // encoding first becomes the class's default; the file is kept.
    static std::unique_ptr<TNetFormatter> CreerSurFichier(TClasseNetFormatter AClasse,
                                                          IFichierNetBaseFormatter* AFichier);
    // A strict formatter of the class over the stream of another binary formatter, with its
    // encoding.
    static std::unique_ptr<TNetFormatter> CreerSurFormatter(TClasseNetFormatter AClasse,
                                                            IBinaryFormatter* AFormateur);

    // The sections: nothing here (nil results, no section found).
    void LireEnteteFichier(ComPtr<IResultat>& AResultat) override;
    bool DonneeSuivante() override { return false; }
    void LireNetDonnee(TCustomNetDonnee*& ANetDonnee, ComPtr<IResultat>& AResultat) override;
    bool CommandeSuivante() override { return false; }
    void LireCommande(std::unique_ptr<TCommandeModification>& ACommande,
                      ComPtr<IResultat>& AResultat) override;
    void EcrireEnteteFichier(ComPtr<IResultat>& AResultat) override;
    void EcrireNetDonnee(TCustomNetDonnee* ANetDonnee, ComPtr<IResultat>& AResultat) override;
    void EcrireCommande(TCommandeModification* ACommande, ComPtr<IResultat>& AResultat) override;
    // The name unchanged.
    void TraduireNomNetDonnee(const String& ANom, const TypeVersion& AVersion, String& ANomTraduit) override;

    // UTF-8.
    static TEncoding* GetEncodageParDefaut(TClasseNetFormatter Self);
    // False: this class reads no file.
    static bool Accepte(TClasseNetFormatter Self, uint16_t ASignature, const String& AExtension,
                        IBinaryFormatter* AFormateur);
    // The version and writing product of the file's header: 1 when read, -1 otherwise, the
    // stream position unchanged. Abstract: EAbstractError.
    virtual int32_t LireVersion(TypeVersion& AVersion, TypeProduitVeltrane& AProduit);
    // Abstract: EAbstractError.
    static TypeProduitVeltrane GetProduitEcriture(TClasseNetFormatter Self);

    TClasseNetFormatter ClasseNetFormatter() const { return static_cast<TClasseNetFormatter>(ClassType()); }
    IFichierNetBaseFormatter* Fichier() const { return FFichier.get(); }

protected:
    // Appends one CMD section at the end of the stream; any failure raises
    // EExceptionEcritureCommande.
    void EcrireSectionCommande(TCommandeModification* ACommande);
    // True, past the marker, when the next bytes are the string AMarqueur; otherwise False
    // with the position unchanged (a short stream is no marker).
    bool EstDebutSection(const String& AMarqueur);
    // The rest of a CMD section after its marker. A size that does not fit in the stream, a
    // content that is no command or a size that differs from the bytes read raise
    // EExceptionLectureStream "LireCommande %s : Erreur chargement" (the file's name, or the
    // command's block name without a file).
    void LireSectionCommande(std::unique_ptr<TCommandeModification>& ACommande);

private:
    ComPtr<IFichierNetBaseFormatter> FFichier;
};

struct IListeNetFormatterClass : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{2010B855-F1C3-4C45-8AEF-4FFC27F847D0}");
    // The class used to write.
    virtual TClasseNetFormatter GetClasseCourante() = 0;
    // The class for an open base file (its name gives the extension, its formatter the stream).
    virtual TClasseNetFormatter ChoisirClassePourFichier(IFichierNetBaseFormatter* AFichier) = 0;
    // The first declared class that accepts the stream's first Word (0 for a stream of less
    // than two bytes); nil when none. The stream position is unchanged.
    virtual TClasseNetFormatter ChoisirClasse(IBinaryFormatter* AFormateur, const String& AExtension) = 0;
    // 1 when the header was read; -1 no class accepts the file or its header is unreadable,
    // -2 the file cannot be opened or read (in use), -3 it does not exist.
    virtual int32_t LireVersionFichier(const String& ANomFichier, TClasseNetFormatter& AClasse,
                                       TypeProduitVeltrane& AProduit, TypeVersion& AVersion) = 0;
    // -1 when no class accepts the stream, else LireVersion of the class chosen; the stream
    // position is unchanged.
    virtual int32_t LireVersionFormatter(IBinaryFormatter* AFormateur, const String& AExtension,
                                         TypeProduitVeltrane& AProduit, TypeVersion& AVersion,
                                         TClasseNetFormatter& AClasse) = 0;
};

// A product's list derives from it and declares its classes in DeclarerClasses. Made with
// Creer<T>(...), which runs DeclarerClasses once constructed; reference-counted.
class TListeNetFormatterClass : public TObjetInterfacable, public virtual IListeNetFormatterClass {
    TLX_CLASS(TListeNetFormatterClass, TObjetInterfacable)
    TLX_INTERFACES(IListeNetFormatterClass)
public:
    template <class T, class... A>
    static ComPtr<IListeNetFormatterClass> Creer(A&&... AArgs) {
        T* liste = new T(std::forward<A>(AArgs)...);
        ComPtr<IListeNetFormatterClass> resultat(liste);
        liste->DeclarerClasses();
        return resultat;
    }

    TListeNetFormatterClass() : TObjetInterfacable(true) {}

    // Fills the writing class and the classes that may read a file; nothing here.
    virtual void DeclarerClasses() {}

    TClasseNetFormatter GetClasseCourante() override { return FClasseCourante; }
    TClasseNetFormatter ChoisirClassePourFichier(IFichierNetBaseFormatter* AFichier) override;
    TClasseNetFormatter ChoisirClasse(IBinaryFormatter* AFormateur, const String& AExtension) override;
    int32_t LireVersionFichier(const String& ANomFichier, TClasseNetFormatter& AClasse,
                               TypeProduitVeltrane& AProduit, TypeVersion& AVersion) override;
    int32_t LireVersionFormatter(IBinaryFormatter* AFormateur, const String& AExtension,
                                 TypeProduitVeltrane& AProduit, TypeVersion& AVersion,
                                 TClasseNetFormatter& AClasse) override;

    const std::vector<TClasseNetFormatter>& Classes() const { return FClasses; }

protected:
    TClasseNetFormatter FClasseCourante = nullptr;
    std::vector<TClasseNetFormatter> FClasses;
};

namespace net_formatter_messages {
inline constexpr const char16_t* SMarqueurCommande = u"CMD";
inline constexpr const char16_t* SLireCommandeErreurChargement = u"LireCommande %s : Erreur chargement";
} // namespace net_formatter_messages
