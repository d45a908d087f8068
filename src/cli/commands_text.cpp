// Commands of the translation dictionary: translate.
#include "cli/cli.h"

#include "core/text/dictionary.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::cli;

namespace {

const bool registered = [] {
    registerCommand({u"translate"_s, u"TEXT LANGUAGE"_s,
                     u"prints the dictionary's translation of TEXT into LANGUAGE (hu, sk, cz); "
                                    "a missing one is handled as --untranslated says"_s,
                     [](Invocation& inv) {
                         // Needs exactly TEXT and LANGUAGE and a connection. The dictionary
                         // applies the --untranslated policy, so a missing translation is asked
                         // for, replaced by the source text, or raised as UntranslatedTextError,
                         // which main turns into exit status 3.
                         inv.requireArgumentCount(2);
                         inv.requireConnection();
                         Dictionary dictionary(*inv.ctx.connection(), inv.prompter, inv.untranslated);
                         inv.out << dictionary.GetTranslation(inv.args[0], inv.args[1]) << "\n";
                         return 0;
                     }});
    return true;
}();

} // namespace
