// Where a login sends the browser: the next page named target-*.html, and
// the frame it lands in.
//
// nextLanding(page, context, { targetOf, timeout }) resolves to { url, target }
// once such a page opens: in a frame of page (target: targetOf(frame), by
// default "_self" for the main frame and the frame's name otherwise) or in a
// new window (target "_blank", which is closed again).
export function nextLanding(page, context, { targetOf, timeout = 15000 } = {}) {
  const frameTarget = targetOf || ((frame) => (frame === page.mainFrame() ? '_self' : frame.name()));
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => finish(null, new Error('no page was opened')), timeout);
    const onFrame = (frame) => {
      if (!/target-/.test(frame.url())) return;
      finish({ url: frame.url(), target: frameTarget(frame) });
    };
    const onPopup = async (popup) => {
      await popup.waitForURL(/target-/, { timeout }).catch(() => {});
      const url = popup.url();
      await popup.close();
      finish({ url, target: '_blank' });
    };
    function finish(result, error) {
      clearTimeout(timer);
      page.off('framenavigated', onFrame);
      context.off('page', onPopup);
      error ? reject(error) : resolve(result);
    }
    page.on('framenavigated', onFrame);
    context.on('page', onPopup);
  });
}
