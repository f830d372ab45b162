#pragma once
// SAX content handlers and the error handler every reading of the national XML files stands
// on. A handler overrides only the events it needs; an override of startElement or endElement
// calls the inherited one first, which keeps Profondeur (the elements open).
//
// Handlers are made per parse: the reader (LecteurSax.h) holds them only while it parses, and
// the caller sets its handlers to null before freeing them.

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/String.h"

#include <memory>
#include <utility>
#include <vector>

// The attributes of one element, in document order: (local name, value).
using TAttributsSax = std::vector<std::pair<String, String>>;

// A fatal parse error; its message is the parser's.
TLX_DECLARE_EXCEPTION(ESaxParseException, Exception)

class TTraitementSax : public TObjetInterfacable {
    TLX_CLASS(TTraitementSax, TObjetInterfacable)
public:
    TTraitementSax() : TObjetInterfacable(false) {}

    virtual void startDocument() {}
    virtual void endDocument() {}
    virtual void startElement(const String& ALocalName, const TAttributsSax& AAttributs);
    virtual void endElement(const String& ALocalName);
    // A chunk of text, as the parser hands it (a text may come in several chunks).
    virtual void characters(const String& AChunk) { (void)AChunk; }
    // False for a handler that ignores the text: the reader then spares its conversion.
    virtual bool RecoitCaracteres() const { return true; }
    virtual void processingInstruction(const String&, const String&) {}

    int32_t Profondeur() const { return FProfondeur; }

private:
    int32_t FProfondeur = 0;
};

// Keeps the last fatal parse error; warnings and recoverable errors are ignored.
class TGestionnaireErreurSax : public TObjetInterfacable {
    TLX_CLASS(TGestionnaireErreurSax, TObjetInterfacable)
public:
    TGestionnaireErreurSax() : TObjetInterfacable(false) {}
    void warning(const String&) {}
    void error(const String&) {}
    void fatalError(const String& AMessage) { FErreur = std::make_unique<ESaxParseException>(AMessage); }
    // Null while no fatal error was reported.
    const ESaxParseException* Erreur() const { return FErreur.get(); }

private:
    std::unique_ptr<ESaxParseException> FErreur;
};

// Counts the elements and their attributes: 1 plus the attributes per element.
class TCompteurNoeuds : public TTraitementSax {
    TLX_CLASS(TCompteurNoeuds, TTraitementSax)
public:
    void startElement(const String& ALocalName, const TAttributsSax& AAttributs) override;
    bool RecoitCaracteres() const override { return false; }
    int32_t Total = 0;
};

// Keeps the name of the first element and stops the parse there (EAbort).
class TTrouveNoeudRacine : public TTraitementSax {
    TLX_CLASS(TTrouveNoeudRacine, TTraitementSax)
public:
    void startElement(const String& ALocalName, const TAttributsSax& AAttributs) override;
    bool RecoitCaracteres() const override { return false; }
    String NomRacine;
};
